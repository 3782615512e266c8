/*
 * Renders SVG text from memory into a bitmap of exactly the asked size, using SDL_image, and
 * throws if that yields no surface.
 */
#include "host/sdl/svg.h"

#include "host/sdl/surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace scurrabel {

Bitmap rasteriseSvg(std::string_view svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr);
    // The SVG loader leaves the stream open, even on failure.
    if (source)
        SDL_RWclose(source);
    if (!surface)
        throw std::runtime_error(std::string("cannot draw SVG: ") + SDL_GetError());

    Bitmap bitmap(width, height);
    // SDL_image keeps the drawing's proportions, so the surface can differ from the asked size.
    // Only the part that both share is copied, which keeps it within the bitmap.
    SDL_ConvertPixels(std::min(width, surface->w), std::min(height, surface->h), surface->format->format,
                      surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(),
                      width * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

} // namespace scurrabel
