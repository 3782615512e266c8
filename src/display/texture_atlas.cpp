/*
 * Cuts a texture into named regions as an XML description lists them, and finds them by full name
 * or by prefix. All regions are made in the constructor; lookups only hand out shared pointers to
 * them.
 */
#include "display/texture_atlas.h"

namespace scurrabel {

TextureAtlas::TextureAtlas(TexturePtr texture, pugi::xml_node description) : _texture(std::move(texture)) {
    for (const pugi::xml_node entry : description.children("SubTexture")) {
        const auto number = [&](const char* name, double absent = 0) {
            return entry.attribute(name).as_double(absent);
        };
        const Rect texels{number("x"), number("y"), number("width"), number("height")};
        // Without frame attributes the frame equals the region, as for a picture that was not
        // trimmed.
        const Rect frame{number("frameX"), number("frameY"), number("frameWidth", texels.width),
                         number("frameHeight", texels.height)};
        // If a name occurs twice, the later entry replaces the earlier one.
        _regions[entry.attribute("name").value()] = _texture->region(texels, frame, number("density", 1));
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

Textures TextureAtlas::getTextures(std::string_view prefix) const {
    Textures textures;
    // The map is sorted, so names with one prefix lie side by side and the walk can stop at the
    // first that differs. The order is by characters: "run10" comes before "run2".
    for (auto entry = _regions.lower_bound(prefix); entry != _regions.end() && entry->first.starts_with(prefix);
         ++entry)
        textures.push_back(entry->second);
    return textures;
}

} // namespace scurrabel
