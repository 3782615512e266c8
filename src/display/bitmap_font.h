#pragma once

#include "display/text_style.h"
#include "display/texture.h"

#include <pugixml.hpp>

#include <map>

namespace scurrabel {

/// A texture and where it is drawn in a text field.
struct PlacedTexture {
    TexturePtr texture;
    Matrix place;
};

/// A font whose letters are regions of one texture.
class BitmapFont {
public:
    /// `description` is a "font" element with "info" (face, size), "common" (lineHeight), "chars" whose "char"
    /// elements have id, x, y, width, height, xoffset, yoffset and xadvance, and "kernings" whose "kerning" elements
    /// have first, second and amount.
    BitmapFont(const Texture& texture, pugi::xml_node description);

    const std::string& name() const { return _name; }
    /// The letters of the text, laid out in a box. A letter that the font lacks is left out.
    std::vector<PlacedTexture> arrange(std::string_view text, Point boxSize, const TextStyle& style) const;

private:
    struct Glyph {
        TexturePtr texture;
        double advance = 0;
    };

    /// Calls `visit` with each glyph and its x at the font's own size, and gives the width of the line.
    template <class Visit>
    double setLine(const std::string& line, const Visit& visit) const;

    std::string _name;
    double _size;
    double _lineHeight;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kerning;
};

/// From now on, text fields that name the font are drawn with it.
void registerBitmapFont(BitmapFont font);
/// Null when no font of that name is registered.
const BitmapFont* findBitmapFont(std::string_view name);

} // namespace scurrabel
