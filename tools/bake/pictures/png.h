/*
 * Gives a bitmap as PNG bytes, and throws `BakeError` on failure.
 */
#pragma once

#include "runtime/bitmap.h"

#include <string>

namespace scurrabel {

std::string encodePng(const Bitmap& bitmap);

} // namespace scurrabel
