#pragma once

#include "display/texture.h"
#include "framework/classes.h"
#include "framework/depositary/virtual/virtual_display_object.h"
#include "runtime/program.h"
#include "runtime/sound.h"

#include <deque>

namespace scurrabel {

class ParticleSystem;
class TextureAtlas;
class ZelkinGameFrameworkAbstractAtlasDepositary;
class ZelkinGameFrameworkAbstractMediaDepositary;
class ZelkinGameFrameworkAbstractParticleDepositary;

/// Loads the depositaries one after another, and finds assets in them. A lookup asks the depositary of the given name
/// first, unless that is empty, and then all of the kind in loading order; a miss is logged.
class ZelkinGameFrameworkDepositaryManager : public EventDispatcher {
public:
    static constexpr std::string_view DEPOSITARY_READY = "depositary_ready";
    /// With `DepositaryProgress`, before each depositary and once more at the end.
    static constexpr std::string_view DEPOSITARY_PROGRESS = "depositary_progress";

    static ZelkinGameFrameworkDepositaryManager& instance() {
        return Program::singleton<ZelkinGameFrameworkDepositaryManager>();
    }

    /// Queues a class. The loading begins a GPU frame later.
    void add(DepositaryClass depositaryClass);
    /// The length of the queue after the last `add`.
    std::size_t amount() const { return _amount; }
    /// Whether the very first loading on this device was interrupted.
    static bool isCrashed();

    TexturePtr getTexture(std::string_view depositaryName, std::string_view name) const;
    /// A sequence that no atlas holds is rasterised, at every call, from the symbol of that name. Throws
    /// `std::out_of_range` for a depositary that was never loaded, as `getBitmapDatas` does.
    Textures getTextures(std::string_view depositaryName, std::string_view prefix) const;
    std::vector<Bitmap> getBitmapDatas(std::string_view depositaryName, std::string_view className) const;
    std::optional<Sound> getMedia(std::string_view depositaryName, std::string_view className) const;
    /// Only what follows the name's last "." counts, and a miss is not logged.
    std::optional<VirtualDisplayObject> getVirtualDisplayObjectByName(std::string_view className) const;
    std::optional<SymbolInstance> getDisplayObjectByName(std::string_view className) const;
    /// These two ask only the depositary of that name.
    std::shared_ptr<ParticleSystem> getParticle(std::string_view depositaryName,
                                                const std::optional<std::map<std::string, double>>& overrides = {},
                                                bool autoDispose = false) const;
    std::vector<const TextureAtlas*> getAtlasses(std::string_view depositaryName) const;

    static Bitmap getBitmapDataByDisplayObject(const SymbolInstance& symbol);
    static TexturePtr getTextureByBitmapData(const Bitmap& bitmap) { return Texture::fromBitmap(bitmap); }
    static TexturePtr getTextureByDisplayObject(const SymbolInstance& symbol);
    /// The symbol of the node's class, rasterised.
    std::optional<Bitmap> getBitmapDataByVirtualDisplayObject(const VirtualDisplayObject& node) const;
    TexturePtr getTextureByVirtualDisplayObject(const VirtualDisplayObject& node) const;

private:
    friend class Program;
    ZelkinGameFrameworkDepositaryManager();

    void loadNext();
    /// False for a depositary of a kind that has nothing to look up.
    bool keep(const std::shared_ptr<Depositary>& depositary);

    std::deque<DepositaryClass> _queue;
    std::size_t _amount = 0;
    bool _loading = false;
    std::vector<std::shared_ptr<ZelkinGameFrameworkAbstractAtlasDepositary>> _atlases;
    std::vector<std::shared_ptr<ZelkinGameFrameworkAbstractMediaDepositary>> _media;
    std::vector<std::shared_ptr<ZelkinGameFrameworkAbstractParticleDepositary>> _particles;
};

} // namespace scurrabel
