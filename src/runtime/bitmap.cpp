/*
 * Composites, crops, measures and touches up pictures held as RGBA pixels whose colour is not
 * multiplied by alpha. Both forms of drawing end in the same blend step, one target pixel at a
 * time; mapped drawing and bleeding first take a mean of neighbours weighted by opacity. A
 * deferred bitmap holds a function in place of its pixels until the first read runs it, so code
 * here reaches the vector through the accessors, which trigger that.
 */
#include "runtime/bitmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace scurrabel {
namespace {

// Lays one colour over another in integers, weighting each by the share of it that shows. Alpha
// 128 over an opaque pixel gives weights 32640 and 32385, total 65025, and a resulting alpha of
// 255.
void blend(Pixel& below, Pixel above, int alpha) {
    if (alpha == 0)
        return;
    // The general formula would give the same result in both cases. With alpha 0 already gone, the
    // total that it divides by is at least 255.
    if (alpha == 255 || below.a == 0) {
        below = {above.r, above.g, above.b, static_cast<std::uint8_t>(alpha)};
        return;
    }
    const int aboveWeight = alpha * 255;
    const int belowWeight = below.a * (255 - alpha);
    const int total = aboveWeight + belowWeight;
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * aboveWeight + bottom * belowWeight + total / 2) / total);
    };
    below = {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b),
             static_cast<std::uint8_t>((total + 127) / 255)};
}

/// A mean of pixels in which each counts by its opacity.
struct PixelMean {
    double r = 0, g = 0, b = 0, a = 0;

    void add(Pixel pixel, double share) {
        const double weight = pixel.a * share;
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += weight;
    }
    Pixel colour() const {
        const auto channel = [this](double sum) { return static_cast<std::uint8_t>(std::lround(sum / a)); };
        // The test keeps an all-transparent mean from dividing by zero; it gives transparent
        // white. Alpha is left at 0 because the callers take the opacity from the sum or want
        // none.
        return a > 0 ? Pixel{channel(r), channel(g), channel(b), 0} : Pixel{};
    }
};

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

Bitmap Bitmap::deferred(int width, int height, std::function<Bitmap()> make) {
    Bitmap bitmap;
    bitmap._width = width;
    bitmap._height = height;
    bitmap._make = std::move(make);
    return bitmap;
}

void Bitmap::realise() const {
    // Clears the function before calling it, so that later reads go straight to the stored pixels.
    Bitmap made = std::exchange(_make, nullptr)();
    // The made bitmap may itself be deferred; its pixels must exist before its vector is moved
    // out.
    made.pixels();
    _pixels = std::move(made._pixels);
    // Keeps every index below width times height valid if the made bitmap has another size: extra
    // pixels are cut and lacking ones are transparent white.
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
}

std::span<const Pixel> Bitmap::pixels() const {
    if (_make)
        realise();
    return _pixels;
}

std::span<Pixel> Bitmap::pixels() {
    if (_make)
        realise();
    return _pixels;
}

Rect Bitmap::visibleBounds() const {
    // The edges start inside out. Any visible pixel makes `right` at least 1, so 0 at the end
    // means that there was none.
    int left = _width, top = _height, right = 0, bottom = 0;
    const Pixel* pixel = pixels().data();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if ((pixel++)->a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

Bitmap Bitmap::cropped(const Rect& rect) const {
    Bitmap part(static_cast<int>(rect.width), static_cast<int>(rect.height));
    // The emptiness test matters for a part with rows but no columns, where `at` would have no
    // pixel to refer to.
    for (int y = 0; y < part._height && !part.empty(); ++y)
        std::copy_n(&at(static_cast<int>(rect.x), static_cast<int>(rect.y) + y), part._width, &part.at(0, y));
    return part;
}

void Bitmap::draw(const Bitmap& source, int x, int y, double alpha) {
    // On a scale of 256, full alpha leaves a pixel's opacity exact: 255 * 256 / 256 is 255. Half
    // alpha gives 255 * 128 / 256, which is 127.
    const int opacity = static_cast<int>(std::clamp(alpha, 0.0, 1.0) * 256);
    const std::span<const Pixel> from = source.pixels();
    const std::span<Pixel> to = pixels();
    // Rows and columns count in this bitmap and are clipped to it. With x at -3 the first column
    // drawn is the source's column 3.
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + source._width, _width); ++column) {
            const Pixel pixel = from[(row - y) * source._width + column - x];
            blend(to[row * _width + column], pixel, pixel.a * opacity / 256);
        }
    }
}

void Bitmap::draw(const Bitmap& source, const Matrix& matrix) {
    // Works backwards from each target pixel, so that enlarging leaves no holes. A matrix without
    // an inverse yields NaN, which `contains` rejects, and nothing is drawn.
    const Matrix back = matrix.inverted();
    const Rect sourceArea{0, 0, 1.0 * source._width, 1.0 * source._height};
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Point centre = back.apply(Point{x + 0.5, y + 0.5});
            if (!sourceArea.contains(centre))
                continue;
            // Colours sit at pixel centres, hence the half: a centre of 2.0 becomes 1.5 and mixes
            // columns 1 and 2 equally. The clamp repeats the border pixels at the edges.
            const double u = std::clamp(centre.x - 0.5, 0.0, source._width - 1.0);
            const double v = std::clamp(centre.y - 0.5, 0.0, source._height - 1.0);
            const int left = static_cast<int>(u), right = std::min(left + 1, source._width - 1);
            const int top = static_cast<int>(v), bottom = std::min(top + 1, source._height - 1);
            PixelMean mean;
            mean.add(source.at(left, top), (left + 1 - u) * (top + 1 - v));
            mean.add(source.at(right, top), (u - left) * (top + 1 - v));
            mean.add(source.at(left, bottom), (left + 1 - u) * (v - top));
            mean.add(source.at(right, bottom), (u - left) * (v - top));
            blend(at(x, y), mean.colour(), static_cast<int>(std::lround(mean.a)));
        }
    }
}

void Bitmap::bleed() {
    const std::span<Pixel> all = pixels();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (all[y * _width + x].a != 0)
                continue;
            PixelMean mean;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _height - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _width - 1); ++column)
                    mean.add(all[row * _width + column], 1);
            // Writing in place is sound because the new pixel keeps alpha 0 and so has no weight
            // in its neighbours' means.
            all[y * _width + x] = mean.colour();
        }
    }
}

} // namespace scurrabel
