/*
 * Searches the loaded depositaries for textures, bitmaps, sounds, layouts, symbols and particles.
 * Most lookups go through two templates: one asks the named depositary first, and the other asks
 * the whole list in order and takes the first answer that is not empty. The lookups differ in how
 * they treat a name that was never loaded: some log it and search on, others throw. Rasterising
 * methods first find a symbol and then draw it, so they share the symbol lookup's fallbacks.
 */
#include "framework/depositary/depositary_manager.h"

#include "framework/depositary/atlas_depositary.h"
#include "framework/depositary/media_depositary.h"
#include "framework/depositary/particle_depositary.h"
#include "framework/depositary/symbols.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

using Manager = ZelkinGameFrameworkDepositaryManager;

/// What a lookup does about a depositary name that was never loaded.
enum class UnknownName { Log, Throw };

// Covers answers that convert to bool, such as pointers and optionals. Vectors do not, hence the
// overload below.
template <class Answer>
bool isFound(const Answer& answer) {
    return static_cast<bool>(answer);
}

template <class Item>
bool isFound(const std::vector<Item>& answer) {
    return !answer.empty();
}

/// The last depositary of that name, or null.
template <class Kind>
const Kind* named(const std::vector<std::shared_ptr<Kind>>& list, std::string_view name) {
    // Searches from the back, so with two depositaries of one name the later one answers. `askAll`
    // goes from the front instead.
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) { return entry->name() == name; });
    return found == list.rend() ? nullptr : found->get();
}

void reportUnknown(std::string_view name, UnknownName unknown) {
    const std::string message = concat("Error: there is no depositary '", name, "'");
    if (unknown == UnknownName::Throw)
        throw std::out_of_range(message);
    logSystem(message);
}

// The return type is worked out from `list.front()` without evaluating it, so an empty list is
// fine and gives an empty answer.
template <class Kind, class Ask>
auto askAll(const std::vector<std::shared_ptr<Kind>>& list, const Ask& ask) -> decltype(ask(*list.front())) {
    for (const auto& depositary : list)
        if (auto answer = ask(*depositary); isFound(answer))
            return answer;
    return {};
}

template <class Kind, class Ask>
auto askNamedFirst(const std::vector<std::shared_ptr<Kind>>& list, std::string_view name, UnknownName unknown,
                   const Ask& ask) {
    // An empty name means no preference and is not reported. A named depositary that lacks the
    // item is no error either: the search goes on through the whole list, where it is asked once
    // more.
    if (!name.empty()) {
        if (const Kind* depositary = named(list, name); !depositary)
            reportUnknown(name, unknown);
        else if (auto answer = ask(*depositary); isFound(answer))
            return answer;
    }
    return askAll(list, ask);
}

void warn(std::string_view operation, std::string_view name, std::string_view complaint) {
    logSystem(concat("Warning: ZelkinGameFrameworkDepositaryManager.", operation, "('", name, "') ", complaint));
}

} // namespace

// An unknown depositary name is logged, and the texture may still come from another depositary.
TexturePtr Manager::getTexture(std::string_view depositaryName, std::string_view name) const {
    TexturePtr texture = askNamedFirst(_atlases, depositaryName, UnknownName::Log,
                                       [&](const auto& store) { return store.getTexture(name); });
    if (!texture)
        warn("getTexture", name, "Texture is not exist");
    return texture;
}

// An unknown depositary name throws before the other depositaries are asked; an empty one does
// not.
Textures Manager::getTextures(std::string_view depositaryName, std::string_view prefix) const {
    Textures textures = askNamedFirst(_atlases, depositaryName, UnknownName::Throw,
                                      [&](const auto& store) { return store.getTextures(prefix); });
    if (!textures.empty())
        return textures;
    warn("getTextures", prefix, "Textures is not exist, traing restore from embed objects....");
    // Here the prefix serves as the name of a symbol, whose frames are rasterised. The textures
    // are not kept, so each call that gets this far draws them again.
    textures = askAll(_atlases, [&](const auto& store) { return store.getTexturesByDisplayObject(prefix); });
    if (!textures.empty())
        logSystem("Ok!");
    return textures;
}

std::vector<Bitmap> Manager::getBitmapDatas(std::string_view depositaryName, std::string_view className) const {
    auto bitmaps = askNamedFirst(_atlases, depositaryName, UnknownName::Throw,
                                 [&](const auto& store) { return store.getBitmapDatas(className); });
    if (bitmaps.empty())
        warn("getBitmapDatas", className, "Textures is not exist");
    return bitmaps;
}

std::optional<Sound> Manager::getMedia(std::string_view depositaryName, std::string_view className) const {
    auto sound = askNamedFirst(_media, depositaryName, UnknownName::Log,
                               [&](const auto& store) { return store.getMedia(className); });
    if (!sound)
        warn("getMedia", className, "Media is not exist");
    return sound;
}

std::optional<VirtualDisplayObject> Manager::getVirtualDisplayObjectByName(std::string_view className) const {
    // The qualifier is removed here because layout records are looked up by the name exactly as
    // given.
    return askAll(_atlases,
                  [&](const auto& store) { return store.getVirtualDisplayObjectByName(unqualified(className)); });
}

std::optional<SymbolInstance> Manager::getDisplayObjectByName(std::string_view className) const {
    auto symbol = askAll(_atlases, [&](const auto& store) { return store.getDisplayObjectByName(className); });
    // The atlas depositaries already try the program's symbols themselves, so this matters above
    // all when none is loaded.
    if (!symbol)
        symbol = programSymbols().create(className);
    if (!symbol)
        trace("There is no symbol", className);
    return symbol;
}

std::shared_ptr<ParticleSystem> Manager::getParticle(std::string_view depositaryName,
                                                     const std::optional<ParticleOverrides>& overrides,
                                                     bool autoDispose) const {
    // Particles come from the named depositary only; an unknown name is logged and gives null,
    // with no search through the others.
    if (const auto* depositary = named(_particles, depositaryName))
        return depositary->getParticle(overrides, autoDispose);
    reportUnknown(depositaryName, UnknownName::Log);
    return nullptr;
}

std::vector<const TextureAtlas*> Manager::getAtlasses(std::string_view depositaryName) const {
    std::vector<const TextureAtlas*> atlases;
    if (const auto* depositary = named(_atlases, depositaryName))
        for (const TextureAtlas& atlas : depositary->getAtlases())
            atlases.push_back(&atlas);
    return atlases;
}

Bitmap Manager::getBitmapDataByDisplayObject(const SymbolInstance& symbol) {
    return rasterise(symbol);
}

TexturePtr Manager::getTextureByDisplayObject(const SymbolInstance& symbol) {
    return getTextureByBitmapData(rasterise(symbol));
}

std::optional<Bitmap> Manager::getBitmapDataByVirtualDisplayObject(const VirtualDisplayObject& node) const {
    // Only the node's class name is used: the picture shows a newly created symbol, not changes
    // made to the node.
    const auto symbol = getDisplayObjectByName(node.className());
    return symbol ? std::optional(rasterise(*symbol)) : std::nullopt;
}

TexturePtr Manager::getTextureByVirtualDisplayObject(const VirtualDisplayObject& node) const {
    const auto bitmap = getBitmapDataByVirtualDisplayObject(node);
    // A missing symbol gives null here, so callers must test the texture.
    return bitmap ? getTextureByBitmapData(*bitmap) : nullptr;
}

} // namespace scurrabel
