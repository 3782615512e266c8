#pragma once

#include "display/text_style.h"

namespace scurrabel {

struct TextPicture {
    /// Empty when the text shows nothing.
    Bitmap bitmap;
    /// Where the bitmap's top left corner lies in the box, in the bitmap's pixels.
    Point origin;
};

/// The text in the host's typeface with its filters, laid out in a box, at `density` pixels to a unit of the box.
TextPicture renderText(std::string_view text, Point boxSize, const TextStyle& style, double density);

} // namespace scurrabel
