#pragma once

#include "runtime/bitmap.h"

#include <optional>
#include <string_view>

namespace scurrabel {

/// Decodes an ".atf" file: "SBC3", the width and the height as 16-bit little-endian numbers, then the picture as BC3
/// blocks of 4 x 4 pixels, row by row. Nothing for any other bytes.
std::optional<Bitmap> decodeCompressedImage(std::string_view bytes);

} // namespace scurrabel
