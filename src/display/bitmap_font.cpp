/*
 * Builds glyphs and kerning from an XML description, keeps fonts by name for the program, and
 * turns text into placed textures. Measuring and placing share one walk along a line, so the
 * widths given to the layout agree with the positions drawn. Metrics stay at the font's own size
 * and are scaled to the requested one on use.
 */
#include "display/bitmap_font.h"

#include "display/text_layout.h"
#include "runtime/program.h"
#include "runtime/text.h"

namespace scurrabel {
namespace {

struct BitmapFonts {
    std::map<std::string, BitmapFont, std::less<>> byName;
};

} // namespace

// The size loses its sign and is at least 1, because `arrange` divides by it. It is also the
// fallback for a missing line height, so `_size` must stay declared before `_lineHeight`.
BitmapFont::BitmapFont(const Texture& texture, pugi::xml_node description)
    : _name(description.child("info").attribute("face").value()),
      _size(std::max(std::abs(description.child("info").attribute("size").as_double()), 1.0)),
      _lineHeight(description.child("common").attribute("lineHeight").as_double(_size)) {
    for (const pugi::xml_node letter : description.child("chars").children("char")) {
        const auto number = [&](const char* name) { return letter.attribute(name).as_double(); };
        const Rect texels{number("x"), number("y"), number("width"), number("height")};
        const Rect frame{-number("xoffset"), -number("yoffset"), number("xadvance"), _lineHeight};
        _glyphs[letter.attribute("id").as_uint()] = {texture.region(texels, frame), frame.width};
    }
    for (const pugi::xml_node pair : description.child("kernings").children("kerning"))
        _kerning[{pair.attribute("first").as_uint(), pair.attribute("second").as_uint()}] =
            pair.attribute("amount").as_double();
}

template <class Visit>
double BitmapFont::setLine(const std::string& line, const Visit& visit) const {
    double x = 0;
    char32_t previous = 0;
    for (const char32_t letter : decodeUtf8(line)) {
        const auto glyph = _glyphs.find(letter);
        // A skipped letter leaves `previous` alone, so the letters on either side of it are kerned
        // as neighbours.
        if (glyph == _glyphs.end())
            continue;
        if (const auto kerning = _kerning.find({previous, letter}); kerning != _kerning.end())
            x += kerning->second;
        visit(glyph->second, x);
        x += glyph->second.advance;
        previous = letter;
    }
    return x;
}

std::vector<PlacedTexture> BitmapFont::arrange(std::string_view text, Point boxSize, const TextStyle& style) const {
    // With a size of 32 and a line height of 40, text at 16 gets lines of 20.
    const FontMetrics metrics{[this](int size) { return _lineHeight * size / _size; },
                              [this](const std::string& line, int size) {
                                  return setLine(line, [](const Glyph&, double) {}) * size / _size;
                              }};
    const TextLayout layout = layOutText(text, boxSize, static_cast<int>(roundHalfUp(style.fontSize)), style, metrics);
    const double scale = layout.fontSize / _size;
    std::vector<PlacedTexture> letters;
    for (const TextLayout::Line& line : layout.lines) {
        setLine(line.text, [&](const Glyph& glyph, double x) {
            // `x` is still at the font's own size: at a scale of 0.5, an x of 30 puts the letter
            // 15 from the line's start.
            letters.push_back({glyph.texture, {scale, 0, 0, scale, line.at.x + x * scale, line.at.y}});
        });
    }
    return letters;
}

void registerBitmapFont(BitmapFont font) {
    // Must be a copy, since `name()` refers into the font that is moved from next.
    const std::string name = font.name();
    Program::singleton<BitmapFonts>().byName.insert_or_assign(name, std::move(font));
}

// The pointer outlives the registering of other names, as map nodes don't move. Registering the
// same name again overwrites the font it points to.
const BitmapFont* findBitmapFont(std::string_view name) {
    const auto& fonts = Program::singleton<BitmapFonts>().byName;
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : &found->second;
}

} // namespace scurrabel
