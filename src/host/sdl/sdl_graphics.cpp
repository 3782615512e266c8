/*
 * Draws the game's batches of quads with SDL's 2D renderer and turns image data into bitmaps for
 * it. A frame starts in `beginFrame`, which lifts the old clip and clears; `clip` then narrows the
 * area, and `drawQuads` sends each batch as indexed triangles. The index list and the buffer of
 * snapped vertices are kept between calls to save allocations.
 */
#include "host/sdl/sdl_graphics.h"

#include "host/sdl/surface.h"
#include "host/sdl/svg.h"

#include <stdexcept>

namespace scurrabel {
namespace {

struct SdlTexture : GpuTexture {
    Handle<SDL_Texture, SDL_DestroyTexture> handle;
};

// `drawQuads` hands the vertices to SDL by a cast, without copying, so both structs must have the
// same size and the same place for the texture coordinates.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

} // namespace

// A null renderer is accepted here and shows up later as `available()` being false.
SdlGraphics::SdlGraphics(Renderer renderer) : _renderer(std::move(renderer)) {
    SDL_RendererInfo info{};
    if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0)
        return;
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

std::unique_ptr<GpuTexture> SdlGraphics::createTexture(const Bitmap& bitmap) {
    auto texture = std::make_unique<SdlTexture>();
    texture->handle.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.width(), bitmap.height()));
    if (!texture->handle ||
        SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels().data(), bitmap.width() * 4) != 0)
        throw std::runtime_error(SDL_GetError());
    SDL_SetTextureBlendMode(texture->handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void SdlGraphics::beginFrame(Color background) {
    const Pixel fill = Pixel::of(background);
    // The clip outlasts the frame that set it and would cut off parts of this one.
    SDL_RenderSetClipRect(renderer(), nullptr);
    SDL_SetRenderDrawColor(renderer(), fill.r, fill.g, fill.b, fill.a);
    SDL_RenderClear(renderer());
}

void SdlGraphics::clip(const Rect& area) {
    const auto whole = [](double value) { return static_cast<int>(roundHalfUp(value)); };
    // The edges are rounded, not the size, so that areas sharing an edge meet exactly: x 10.4 and
    // width 10.4 give 10 to 21, where a rounded width of 10 would end at 20.
    const SDL_Rect rect{whole(area.x), whole(area.y), whole(area.right()) - whole(area.x),
                        whole(area.bottom()) - whole(area.y)};
    SDL_RenderSetClipRect(renderer(), &rect);
}

std::span<const Vertex> SdlGraphics::snapToPixels(std::span<const Vertex> vertices) {
    // The software renderer cuts off fractions of places and of sizes apart, which would open seams between tiles.
    constexpr float pastTexelEdge = 1e-6f;
    // The returned span points into `_snapped` and holds only until the next call.
    _snapped.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : _snapped)
        vertex = {std::floor(vertex.x + 0.5f), std::floor(vertex.y + 0.5f), vertex.tint,
                  std::min(vertex.u + pastTexelEdge, 1.f), std::min(vertex.v + pastTexelEdge, 1.f)};
    return _snapped;
}

void SdlGraphics::drawQuads(GpuTexture* texture, std::span<const Vertex> vertices) {
    // Four corners make two triangles, so 8 vertices need 12 indices.
    const int indexCount = static_cast<int>(vertices.size() / 4 * 6);
    // The list only grows, as each batch can use the same beginning of it. With 6 indices present,
    // `first` is 4 and the next quad gets 4, 5, 6, 4, 6, 7.
    for (int first = static_cast<int>(_indices.size() / 6 * 4); std::ssize(_indices) < indexCount; first += 4)
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    if (_software)
        vertices = snapToPixels(vertices);
    SDL_RenderGeometry(renderer(), texture ? static_cast<SdlTexture*>(texture)->handle.get() : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                       _indices.data(), indexCount);
}

std::optional<Bitmap> SdlGraphics::decodeImage(std::string bytes) {
    return decodeImageFile(bytes);
}

Bitmap SdlGraphics::rasteriseSvg(std::string_view svg, int width, int height) {
    return scurrabel::rasteriseSvg(svg, width, height);
}

} // namespace scurrabel
