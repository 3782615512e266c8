/*
 * Moves pictures between SDL surfaces and the game's bitmaps, and to and from image files.
 * `toBitmap` copies pixels into a bitmap of its own, while `viewAsSurface` only lends them.
 */
#include "host/sdl/surface.h"

#include "runtime/graphics.h"

#include <SDL_image.h>

namespace scurrabel {

Bitmap toBitmap(const Surface& surface) {
    if (!surface)
        return {};
    const bool ready = surface->format->format == SDL_PIXELFORMAT_RGBA32;
    // Stays null when the format already fits; otherwise it must live until the copy below is
    // done.
    const Surface converted(ready ? nullptr : SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* source = ready ? surface.get() : converted.get();
    if (!source)
        return {};
    Bitmap bitmap(source->w, source->h);
    // Copies by rows, as a surface's rows may be padded beyond width * 4 bytes.
    SDL_ConvertPixels(source->w, source->h, SDL_PIXELFORMAT_RGBA32, source->pixels, source->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(), bitmap.width() * 4);
    return bitmap;
}

// The surface does not own the pixels, so the bitmap must outlive it and keep its size.
Surface viewAsSurface(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels().data()), bitmap.width(),
                                                      bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> decodeImageFile(std::string_view bytes) {
    // The library knows many more formats, which nothing from outside should reach.
    if (!peekImageSize(bytes))
        return std::nullopt;
    // The 1 makes the loader close the stream. A failed load gives a null surface, then an empty
    // bitmap, and so no image.
    Bitmap bitmap = toBitmap(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
    return bitmap.empty() ? std::nullopt : std::optional(std::move(bitmap));
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    return IMG_SavePNG(viewAsSurface(bitmap).get(), path.c_str()) == 0;
}

} // namespace scurrabel
