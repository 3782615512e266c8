#pragma once

#include "runtime/graphics.h"

#include <memory>
#include <vector>

namespace scurrabel {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;
using Textures = std::vector<TexturePtr>;

/// A picture on the GPU, or a region of one. Its pixels go with the last texture that uses them.
class Texture {
public:
    /// `density` is the bitmap's pixels to one unit of the display list. Throws `std::runtime_error` when the host
    /// cannot make the texture.
    static TexturePtr fromBitmap(const Bitmap& bitmap, double density = 1);

    /// A region of this texture, in its texels. The frame is the untrimmed picture as seen from the region's top
    /// left corner; the region may reach beyond it.
    TexturePtr region(const Rect& texels, const Rect& frame, double density = 1) const;

    /// The size of the frame, which is what an image of it measures.
    double width() const { return _width; }
    double height() const { return _height; }

    GpuTexture* base() const { return _base.get(); }
    /// Where the pixels lie within the frame, and where in the base texture from 0 to 1.
    const Rect& drawnArea() const { return _drawnArea; }
    const Rect& uv() const { return _uv; }

private:
    std::shared_ptr<GpuTexture> _base;
    ImageSize _baseSize{};
    double _width = 0;
    double _height = 0;
    Rect _drawnArea;
    Rect _uv;
};

} // namespace scurrabel
