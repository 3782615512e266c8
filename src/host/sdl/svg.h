#pragma once

#include "runtime/bitmap.h"

#include <string_view>

namespace scurrabel {

/// Draws a flat SVG document of this size; one that cannot be read throws. Safe to call from several threads.
Bitmap rasteriseSvg(std::string_view svg, int width, int height);

} // namespace scurrabel
