/*
 * Lays out text lazily. Changing the text or asking for the style sets `_density` to 0, and the
 * next paint whose density differs composes the pictures anew, either from a bitmap font of the
 * style's name or by rendering the text.
 */
#include "display/text_field.h"

#include "display/bitmap_font.h"
#include "display/painter.h"
#include "display/text_picture.h"

namespace scurrabel {

TextField::TextField(double width, double height, std::string text, TextStyle style)
    : _box{width, height}, _text(std::move(text)), _style(std::move(style)) {}

TextField::~TextField() = default;

void TextField::setText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _density = 0;
}

// The layout is marked stale before the caller writes, so a reference kept beyond the next paint
// would change the style unnoticed.
TextStyle& TextField::editStyle() {
    _density = 0;
    return _style;
}

void TextField::compose(double density) {
    _density = density;
    if (const BitmapFont* font = findBitmapFont(_style.fontName)) {
        _pictures = font->arrange(_text, _box, _style);
        _tint = _style.color;
        return;
    }
    _pictures.clear();
    _tint = 0xFFFFFF;
    const TextPicture picture = renderText(_text, _box, _style, density);
    // The origin is in rendered pixels: 30 at density 2 lies at 15 units.
    if (!picture.bitmap.empty())
        _pictures.push_back({Texture::fromBitmap(picture.bitmap, density),
                             Matrix::translation(picture.origin.x / density, picture.origin.y / density)});
}

void TextField::paint(Painter& painter, const Matrix& toOutput, double opacity) {
    if (const double density = painter.pixelScale * sharpness; density != _density)
        compose(density);
    for (const PlacedTexture& picture : _pictures) {
        Matrix place = toOutput * picture.place;
        // On whole pixels, letters that were rendered for this scale are not blurred by the filter.
        place.tx = roundHalfUp(place.tx);
        place.ty = roundHalfUp(place.ty);
        painter.draw(*picture.texture, place, _tint, opacity);
    }
}

} // namespace scurrabel
