#pragma once

#include "runtime/bitmap.h"

namespace scurrabel {

/// A colour that data gives as a number; black for one that is no 0xRRGGBB value.
inline Color toColor(double number) {
    return number >= 0 && number <= 0xFFFFFF ? static_cast<Color>(number) : 0;
}

} // namespace scurrabel
