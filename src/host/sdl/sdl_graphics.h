/*
 * Declares the graphics backend that owns the SDL renderer and, besides it, only a flag and two
 * reusable buffers for drawing quads.
 */
#pragma once

#include "host/handle.h"
#include "runtime/graphics.h"

#include <SDL_render.h>

namespace scurrabel {

using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

class SdlGraphics : public Graphics {
public:
    /// Without a renderer, no context is available.
    explicit SdlGraphics(Renderer renderer);

    SDL_Renderer* renderer() const { return _renderer.get(); }

    bool available() const override { return _renderer != nullptr; }
    std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override;
    void beginFrame(Color background) override;
    void clip(const Rect& area) override;
    void drawQuads(GpuTexture* texture, std::span<const Vertex> vertices) override;
    std::optional<Bitmap> decodeImage(std::string bytes) override;
    Bitmap rasteriseSvg(std::string_view svg, int width, int height) override;

private:
    std::span<const Vertex> snapToPixels(std::span<const Vertex> vertices);

    Renderer _renderer;
    // Read once from the renderer's flags; when set, `drawQuads` moves vertices to whole pixels
    // first.
    bool _software = false;
    // Corner numbers for the largest batch so far; smaller batches use its beginning.
    std::vector<int> _indices;
    std::vector<Vertex> _snapped;
};

} // namespace scurrabel
