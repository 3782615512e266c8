#pragma once

#include "runtime/geometry.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace scurrabel {

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

/// Four bytes in this order; the colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 255, g = 255, b = 255, a = 0;

    static constexpr Pixel of(Color color, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                static_cast<std::uint8_t>(color), alpha};
    }
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// A picture in main memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent white unless told otherwise.
    Bitmap(int width, int height, Pixel fill = {});
    /// A bitmap whose pixels are made when they are first read, which a run without pictures never does.
    static Bitmap deferred(int width, int height, std::function<Bitmap()> make);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }

    std::span<const Pixel> pixels() const;
    std::span<Pixel> pixels();
    const Pixel& at(int x, int y) const { return pixels()[static_cast<std::size_t>(y) * _width + x]; }
    Pixel& at(int x, int y) { return pixels()[static_cast<std::size_t>(y) * _width + x]; }

    /// The smallest rectangle that holds every pixel that is not fully transparent; empty when there is none.
    Rect visibleBounds() const;
    /// A copy of a rectangle of whole pixels that lies inside the bitmap.
    Bitmap cropped(const Rect& rect) const;
    /// Lays `source` over this bitmap with its top left corner at (x, y).
    void draw(const Bitmap& source, int x, int y, double alpha = 1);
    /// Lays `source` over this bitmap through a map from its pixels to these, with smoothing.
    void draw(const Bitmap& source, const Matrix& matrix);
    /// Gives each transparent pixel beside a visible one that pixel's colour, so that filtering leaves no fringe.
    void bleed();

private:
    void realise() const;

    int _width = 0;
    int _height = 0;
    mutable std::vector<Pixel> _pixels;
    mutable std::function<Bitmap()> _make;
};

} // namespace scurrabel
