#pragma once

#include "display/texture_atlas.h"
#include "framework/depositary/depositary.h"
#include "framework/depositary/virtual/virtual_display_object.h"
#include "runtime/parse.h"
#include "runtime/symbols/symbol_library.h"

#include <variant>

namespace scurrabel {

/// The bytes of a PNG or JPEG file, and of a compressed texture file, that are compiled into the program.
struct EmbeddedImage {
    std::string_view bytes;
};
struct EmbeddedCompressedImage {
    std::string_view bytes;
};

/// What an atlas depositary is made of. Descriptions and images pair up by their positions.
struct AtlasSources {
    /// A path, or the description itself.
    using Description = std::variant<std::string, XmlDocument>;
    /// The path of a ".png" file, an ".atf" file or a bundle with the entry "img"; or the image itself.
    using Image = std::variant<std::string, EmbeddedImage, EmbeddedCompressedImage, Bitmap>;

    std::vector<Description> descriptions;
    std::vector<Image> images;
    /// Loaded instead after the GPU has refused a texture. Without them, `images` are tried once more.
    std::vector<Image> lowImages;
    /// A package of vector symbols: its bytes, or addresses that are tried in order.
    std::optional<std::string_view> structurePackage;
    std::vector<std::string> structureAddresses;
    /// From `parseLayouts`. Without it, layout trees are made from the vector symbols.
    LayoutDocument layouts;
};

/// A store of texture atlases, layout trees and vector symbols. It loads one atlas at a time, and completes a native
/// frame after its last load.
class ZelkinGameFrameworkAbstractAtlasDepositary : public Depositary {
public:
    ZelkinGameFrameworkAbstractAtlasDepositary(std::string_view name, AtlasSources sources);

    bool isRebuild() const { return _rebuild; }
    const std::vector<TextureAtlas>& getAtlases() const { return _atlases; }

    /// The region of exactly that name in the first atlas that has one, or null.
    TexturePtr getTexture(std::string_view regionName) const;
    /// The regions that begin with the prefix, in name order and all from the first atlas that has any.
    Textures getTextures(std::string_view prefix) const;
    std::optional<VirtualDisplayObject> getVirtualDisplayObjectByName(std::string_view className) const;

    /// A symbol of the structure package, else of the program. Only what follows the name's last "." counts.
    std::optional<SymbolInstance> getDisplayObjectByName(std::string_view className) const;
    /// A symbol rasterised: of the structure package when there is one, else of the program.
    std::optional<Bitmap> getBitmapDataByName(std::string_view className) const;
    /// Each frame of a clip, or a button's up and down states; none when there is no such symbol.
    std::vector<Bitmap> getBitmapDatas(std::string_view className) const;
    Textures getTexturesByDisplayObject(std::string_view className) const;
    static Bitmap getBitmapDataByDisplayObject(const SymbolInstance& symbol);
    static TexturePtr getTextureByDisplayObject(const SymbolInstance& symbol);
    /// Rasterised at the first call and kept.
    TexturePtr getTextureByInstanceName(std::string_view className);

    /// Writes the layout document of these symbols, which from then on answers this depositary's layout lookups.
    std::string generateVirtualStructure(const std::vector<std::string>& classNames);

private:
    void ini(bool rebuild);
    void addEmbeddedAtlas(const AtlasSources::Description& description, const AtlasSources::Image& image);
    void loadNextPair();
    void loadImage(const XmlDocument& description, const std::string& path);
    void addAtlas(const XmlDocument& description, const std::string& path, const Bitmap* bitmap);
    void loadStructure(std::size_t addressIndex);
    bool openStructure(std::string_view bytes);
    void finish();

    AtlasSources _sources;
    /// The descriptions and image paths that are still to be loaded, the next one last.
    std::vector<std::pair<AtlasSources::Description, std::string>> _queue;
    std::vector<TextureAtlas> _atlases;
    std::optional<SymbolLibrary> _structure;
    std::map<std::string, TexturePtr, std::less<>> _rasterised;
    bool _rebuild = false;
};

/// The addons' own depositary, which has no atlases and serves to rasterise the program's symbols.
class AddonsDepositary : public ZelkinGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr std::string_view NAME = "addon_atlas";

    AddonsDepositary() : ZelkinGameFrameworkAbstractAtlasDepositary(NAME, {}) {}
};

} // namespace scurrabel
