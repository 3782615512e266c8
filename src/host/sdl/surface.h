#pragma once

#include "host/handle.h"
#include "runtime/bitmap.h"

#include <SDL_surface.h>

#include <optional>
#include <string_view>

namespace scurrabel {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Empty for a null surface.
Bitmap toBitmap(const Surface& surface);
/// A surface over the bitmap's own pixels, for SDL to read.
Surface viewAsSurface(const Bitmap& bitmap);

/// Nothing for bytes that are not a whole PNG or JPEG file.
std::optional<Bitmap> decodeImageFile(std::string_view bytes);
bool savePng(const Bitmap& bitmap, const std::string& path);

} // namespace scurrabel
