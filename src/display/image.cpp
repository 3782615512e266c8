/*
 * Draws a tinted texture; `setTexture` refuses null, so painting and measuring can dereference it
 * without a check.
 */
#include "display/image.h"

#include "display/painter.h"

#include <stdexcept>

namespace scurrabel {

void Image::setTexture(TexturePtr texture) {
    if (!texture)
        throw std::invalid_argument("An image needs a texture");
    _texture = std::move(texture);
}

void Image::paint(Painter& painter, const Matrix& toOutput, double opacity) {
    painter.draw(*_texture, toOutput, color, opacity);
}

} // namespace scurrabel
