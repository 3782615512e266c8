/*
 * Turns text into bitmaps through SDL_ttf, with one font that is opened once and resized before
 * each label.
 */
#include "bake/pictures/lettering.h"

#include "bake/files.h"

#include <algorithm>

namespace scurrabel {

Lettering::Lettering(const std::filesystem::path& file)
    : _font(TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), 1) : nullptr, TTF_CloseFont) {
    // A failed `TTF_Init` leaves the pointer null as well, so this check covers both.
    if (!_font)
        throw BakeError(file.string() + ": " + TTF_GetError());
}

Bitmap Lettering::write(const std::string& text, double size, Color color) const {
    const Pixel ink = Pixel::of(color);
    // Sizes are whole points from 1 up: 12.9 becomes 12 and 0.4 becomes 1. This changes the shared
    // font although the method is const, so threads must not share a `Lettering`.
    TTF_SetFontSize(_font.get(), std::max(1, static_cast<int>(size)));
    SDL_Surface* surface = TTF_RenderUTF8_Blended(_font.get(), text.c_str(), {ink.r, ink.g, ink.b, ink.a});
    if (!surface)
        return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(), surface->w * static_cast<int>(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace scurrabel
