#pragma once

#include "runtime/bitmap.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace scurrabel {

/// Pixels that the host can draw from. It must not outlive the host.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

/// A corner of a quad: its place in output pixels, its tint, and its place in the texture from 0 to 1.
struct Vertex {
    float x, y;
    Pixel tint;
    float u, v;
};

struct ImageSize {
    int width;
    int height;
};

/// The host's drawing surface and picture decoders.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// False when no drawing context can be had.
    virtual bool available() const = 0;
    /// Throws `std::runtime_error` when the texture cannot be made.
    virtual std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) = 0;

    virtual void beginFrame(Color background) = 0;
    /// Limits what follows to a rectangle of output pixels.
    virtual void clip(const Rect& area) = 0;
    /// One draw call. Each quad is four vertices, clockwise from its top left; without a texture it is plain tint.
    virtual void drawQuads(GpuTexture* texture, std::span<const Vertex> vertices) = 0;

    /// Nothing for bytes that are not a whole PNG or JPEG file.
    virtual std::optional<Bitmap> decodeImage(std::string bytes) = 0;
    /// Draws SVG text that has no references to other elements' shapes.
    virtual Bitmap rasteriseSvg(std::string_view svg, int width, int height) = 0;
};

/// The size that a PNG or JPEG file declares, read without decoding it.
std::optional<ImageSize> peekImageSize(std::string_view bytes);

/// The host's one typeface, which stands behind every device font name. Sizes are in pixels.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual int lineHeight(int size) = 0;
    virtual int width(const std::string& line, int size) = 0;
    /// White letters on a transparent bitmap that is one line high.
    virtual Bitmap render(const std::string& line, int size) = 0;
};

} // namespace scurrabel
