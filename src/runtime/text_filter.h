#pragma once

#include "runtime/bitmap.h"

namespace scurrabel {

/// A glow or a drop shadow behind the letters. A glow of great strength is an outline as wide as its blur.
struct TextFilter {
    enum class Kind { Glow, DropShadow };

    Kind kind = Kind::Glow;
    Color color = 0;
    double alpha = 1;
    double blur = 0;
    double strength = 1;
    /// Of a shadow only; the angle is in degrees.
    double distance = 0, angle = 0;
};

} // namespace scurrabel
