/*
 * Keeps textures as bitmaps and draws only while another graphics object stands as the target.
 * Outside `drawInto`, frames, clips and quads are dropped; inside, they are passed on, and a
 * texture is made on the target when that target first draws it. `capture` does this with a
 * software canvas, which it keeps for the next picture of the same size so that the textures made
 * there serve again.
 */
#include "host/headless/offscreen_graphics.h"

#include "host/sdl/sdl_graphics.h"
#include "host/sdl/surface.h"
#include "host/sdl/svg.h"

#include <stdexcept>

namespace scurrabel {
namespace {

/// A picture with more pixels than this is only decoded when they are needed.
constexpr double manyPixels = 256 * 256;
constexpr std::string_view pngEnding = "IEND\xAE\x42\x60\x82";

// Adds its bytes to the shared total for as long as it lives: 100 by 50 pixels count 20,000. A
// copy would subtract them a second time, hence no copying. The total is shared so that it is
// still there for a texture that outlives its maker.
struct WaitingTexture : GpuTexture {
    WaitingTexture(const Bitmap& bitmap, std::shared_ptr<double> total)
        : bitmap(bitmap), bytes(4.0 * bitmap.width() * bitmap.height()), total(std::move(total)) {
        *this->total += bytes;
    }
    ~WaitingTexture() override { *total -= bytes; }
    WaitingTexture(const WaitingTexture&) = delete;
    WaitingTexture& operator=(const WaitingTexture&) = delete;

    Bitmap bitmap;
    double bytes;
    std::shared_ptr<double> total;
    /// What `uploaded` belongs to, and which must outlive it.
    std::shared_ptr<Graphics> target;
    // Members are destroyed in reverse order, so this must stay below `target`.
    std::unique_ptr<GpuTexture> uploaded;
};

} // namespace

struct OffscreenGraphics::Canvas {
    explicit Canvas(ImageSize size)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_BGR888)),
          graphics(Renderer(SDL_CreateSoftwareRenderer(surface.get()))) {
        if (!graphics.available())
            throw std::runtime_error(SDL_GetError());
    }

    // The renderer in `graphics` draws into this surface, so it has to be made before it and
    // destroyed after it.
    Surface surface;
    SdlGraphics graphics;
};

OffscreenGraphics::OffscreenGraphics() = default;
OffscreenGraphics::~OffscreenGraphics() = default;

std::unique_ptr<GpuTexture> OffscreenGraphics::createTexture(const Bitmap& bitmap) {
    if (texturesToRefuse > 0) {
        // At 2, the next two calls throw and the third succeeds.
        --texturesToRefuse;
        throw std::runtime_error("Out of texture memory");
    }
    return std::make_unique<WaitingTexture>(bitmap, _textureBytes);
}

void OffscreenGraphics::beginFrame(Color background) {
    if (_target)
        _target->beginFrame(background);
}

void OffscreenGraphics::clip(const Rect& area) {
    if (_target)
        _target->clip(area);
}

void OffscreenGraphics::drawQuads(GpuTexture* texture, std::span<const Vertex> vertices) {
    if (!_target)
        return;
    // The cast is unchecked: a texture given here must come from this class's `createTexture`.
    // Null means quads without a texture.
    auto* waiting = static_cast<WaitingTexture*>(texture);
    if (waiting && waiting->target != _target) {
        // Replaced before `target` is, so that the old texture is freed while its own graphics
        // object is still held.
        waiting->uploaded = _target->createTexture(waiting->bitmap);
        waiting->target = _target;
    }
    _target->drawQuads(waiting ? waiting->uploaded.get() : nullptr, vertices);
}

std::optional<Bitmap> OffscreenGraphics::decodeImage(std::string bytes) {
    const auto size = peekImageSize(bytes);
    // Only a picture of known size, above 65,536 pixels and with the ending of a complete PNG is
    // put off; a cut-off file is decoded now, so that the caller learns of the failure. The factor
    // 1.0 makes the product a double, which large sizes cannot overflow.
    if (!size || 1.0 * size->width * size->height <= manyPixels || !bytes.ends_with(pngEnding))
        return decodeImageFile(bytes);
    return Bitmap::deferred(size->width, size->height, [file = std::make_shared<std::string>(std::move(bytes))] {
        return decodeImageFile(*file).value_or(Bitmap());
    });
}

Bitmap OffscreenGraphics::rasteriseSvg(std::string_view svg, int width, int height) {
    return scurrabel::rasteriseSvg(svg, width, height);
}

void OffscreenGraphics::drawInto(std::shared_ptr<Graphics> target, const std::function<void()>& draw) {
    _target = std::move(target);
    draw();
    _target.reset();
}

Bitmap OffscreenGraphics::capture(ImageSize size, const std::function<void()>& draw) {
    if (!_canvas || _canvas->surface->w != size.width || _canvas->surface->h != size.height)
        _canvas = std::make_shared<Canvas>(size);
    // This pointer leads to the canvas's graphics but owns the whole canvas. Textures that hold it
    // keep their renderer alive even after a capture of another size has replaced `_canvas`.
    drawInto({_canvas, &_canvas->graphics}, draw);
    // SDL gathers drawing commands, so without the flush the surface could lack the last of them.
    SDL_RenderFlush(_canvas->graphics.renderer());
    return toBitmap(_canvas->surface);
}

} // namespace scurrabel
