#pragma once

#include "display/display_object.h"
#include "display/texture.h"

namespace scurrabel {

/// Shows a texture, and measures as that texture's frame.
class Image : public DisplayObject {
public:
    /// Both throw `std::invalid_argument` for a null texture.
    explicit Image(TexturePtr texture) { setTexture(std::move(texture)); }
    void setTexture(TexturePtr texture);
    const TexturePtr& texture() const { return _texture; }

    Rect boundsThrough(const Matrix& matrix) const override {
        return matrix.apply(Rect{0, 0, _texture->width(), _texture->height()});
    }
    void paint(Painter& painter, const Matrix& toOutput, double opacity) override;

    /// Multiplies the texture's colours.
    Color color = 0xFFFFFF;

private:
    TexturePtr _texture;
};

} // namespace scurrabel
