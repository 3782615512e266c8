/*
 * Encodes a bitmap in memory by giving SDL_image a stream whose write function appends to a
 * string.
 */
#include "bake/pictures/png.h"

#include "bake/files.h"

#include <SDL_image.h>

namespace scurrabel {

std::string encodePng(const Bitmap& bitmap) {
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The surface borrows the bitmap's pixels, so freeing it leaves them alone. The cast only
    // satisfies SDL's signature; saving reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels().data()), bitmap.width(), bitmap.height(), 32,
        bitmap.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    // The library starts its PNG support at first use, which is not safe from two threads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    // The 0 tells SDL_image not to close the stream, which has no close function.
    const bool saved = surface && IMG_SavePNG_RW(surface, &sink, 0) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        throw BakeError(std::string("cannot make a PNG: ") + SDL_GetError());
    return bytes;
}

} // namespace scurrabel
