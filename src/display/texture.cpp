/*
 * Makes textures that share one GPU texture and differ only in the part they show. The whole
 * bitmap is itself a region, so sizes and coordinates are computed in one place.
 */
#include "display/texture.h"

#include "runtime/runtime.h"

#include <stdexcept>

namespace scurrabel {

TexturePtr Texture::fromBitmap(const Bitmap& bitmap, double density) {
    if (bitmap.empty())
        throw std::runtime_error("A texture cannot be made of an empty bitmap");
    Texture whole;
    whole._base = runtime().host().graphics().createTexture(bitmap);
    whole._baseSize = {bitmap.width(), bitmap.height()};
    const Rect all{0, 0, 1.0 * bitmap.width(), 1.0 * bitmap.height()};
    return whole.region(all, all, density);
}

// Offsets add up, so a region of a region works: from u 0.25 in a base 256 wide, texel 32 lies at
// 0.375. A frame x of -5 puts the pixels 5 to the right within the frame, at density 1.
TexturePtr Texture::region(const Rect& texels, const Rect& frame, double density) const {
    auto part = std::make_shared<Texture>(*this);
    part->_width = frame.width / density;
    part->_height = frame.height / density;
    part->_drawnArea = {-frame.x / density, -frame.y / density, texels.width / density, texels.height / density};
    part->_uv = {_uv.x + texels.x / _baseSize.width, _uv.y + texels.y / _baseSize.height,
                 texels.width / _baseSize.width, texels.height / _baseSize.height};
    return part;
}

} // namespace scurrabel
