/*
 * Answers lookups in a depositary from three kinds of source: loaded atlases, layout records and
 * vector symbols. Atlas lookups take the first atlas that has a match, while symbol lookups go
 * through one helper that logs each miss. The bitmap and texture methods build on a symbol lookup
 * and rasterise what it returns. A missing item comes back as null, an empty optional or an empty
 * list, so callers have to test the answer.
 */
#include "framework/depositary/atlas_depositary.h"

#include "framework/depositary/symbols.h"
#include "framework/depositary/virtual/layout_writer.h"
#include "framework/trace_module.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

using AtlasDepositary = ZelkinGameFrameworkAbstractAtlasDepositary;

/// A symbol that cannot be made is logged, with `where` in the line.
std::optional<SymbolInstance> createSymbol(const Depositary& depositary, const SymbolLibrary& library,
                                           std::string_view className, std::string_view where) {
    // Stays the logged reason when the library returns nothing; a `SymbolError` replaces it with
    // its own text.
    std::string reason = "There is no such symbol";
    try {
        // Cuts the qualifier off, so "forms.Menu" is looked up as "Menu".
        if (auto symbol = library.create(unqualified(className)))
            return symbol;
    } catch (const SymbolError& error) {
        reason = error.what();
    }
    logSystem(depositary.name(),
              concat("Error: GameFormAsset '", unqualified(className), "' class is not exist", where,
                     ". Check Linkage Name In Library"),
              reason);
    return std::nullopt;
}

} // namespace

TexturePtr AtlasDepositary::getTexture(std::string_view regionName) const {
    for (const TextureAtlas& atlas : _atlases)
        if (TexturePtr texture = atlas.getTexture(regionName))
            return texture;
    return nullptr;
}

Textures AtlasDepositary::getTextures(std::string_view prefix) const {
    for (const TextureAtlas& atlas : _atlases)
        if (Textures textures = atlas.getTextures(prefix); !textures.empty())
            return textures;
    return {};
}

std::optional<VirtualDisplayObject> AtlasDepositary::getVirtualDisplayObjectByName(std::string_view className) const {
    const LayoutDocument& layouts = _sources.layouts;
    try {
        // Vector symbols are consulted only without a layout document. Once there is one, a name
        // that it lacks yields nothing, even if a symbol of that name exists.
        if (!layouts) {
            if (const auto symbol = getDisplayObjectByName(className))
                return VirtualDisplayObject(*symbol);
        } else if (const auto record = layouts->find(className); record != layouts->end()) {
            return VirtualDisplayObject::cloneByObject({layouts, &*record});
        }
    } catch (const std::runtime_error& error) {
        logSystem(error.what());
    }
    return std::nullopt;
}

std::optional<SymbolInstance> AtlasDepositary::getDisplayObjectByName(std::string_view className) const {
    // A miss in the package is logged before the program's symbols are tried, so a name that
    // neither has leaves two log entries.
    if (_structure)
        if (auto symbol = createSymbol(*this, *_structure, className, " in loaded depositary"))
            return symbol;
    return createSymbol(*this, programSymbols(), className, " in embed depositary");
}

std::optional<Bitmap> AtlasDepositary::getBitmapDataByName(std::string_view className) const {
    // Asks one library only: with a package loaded, a symbol that only the program has is not
    // found here, unlike in `getDisplayObjectByName`.
    const auto symbol = createSymbol(*this, _structure ? *_structure : programSymbols(), className, "");
    return symbol ? std::optional(rasterise(*symbol)) : std::nullopt;
}

std::vector<Bitmap> AtlasDepositary::getBitmapDatas(std::string_view className) const {
    std::vector<Bitmap> frames;
    if (auto symbol = getDisplayObjectByName(className)) {
        // Frames count from 0, and the one symbol instance is moved through them, so the list's
        // index equals the frame number.
        for (int frame = 0; frame < symbol->totalFrames(); ++frame) {
            symbol->gotoFrame(frame);
            frames.push_back(rasterise(*symbol));
        }
    }
    return frames;
}

Textures AtlasDepositary::getTexturesByDisplayObject(std::string_view className) const {
    Textures textures;
    for (const Bitmap& frame : getBitmapDatas(className))
        textures.push_back(Texture::fromBitmap(frame));
    return textures;
}

Bitmap AtlasDepositary::getBitmapDataByDisplayObject(const SymbolInstance& symbol) {
    return rasterise(symbol);
}

TexturePtr AtlasDepositary::getTextureByDisplayObject(const SymbolInstance& symbol) {
    return Texture::fromBitmap(rasterise(symbol));
}

TexturePtr AtlasDepositary::getTextureByInstanceName(std::string_view className) {
    // The reference points into the map, so assigning to it fills the cache. A name without a
    // symbol leaves a null entry, which makes the next call search again.
    TexturePtr& texture = _rasterised[std::string(className)];
    if (!texture)
        if (const auto symbol = getDisplayObjectByName(className))
            texture = getTextureByDisplayObject(*symbol);
    return texture;
}

std::string AtlasDepositary::generateVirtualStructure(const std::vector<std::string>& classNames) {
    // The document is built completely before it replaces the old one.
    _sources.layouts = std::make_shared<const Json>(
        layoutDocument([this](const std::string& name) { return getDisplayObjectByName(name); }, classNames));
    return writeJson(*_sources.layouts);
}

} // namespace scurrabel
