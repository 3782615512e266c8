#pragma once

#include "runtime/text_filter.h"

#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

/// Towards the left or top, the middle, or the right or bottom.
enum class Align { Start, Center, End };

/// Reads "left", "top", "right" and "bottom"; any other word is the middle.
inline Align toAlign(std::string_view word) {
    if (word == "left" || word == "top")
        return Align::Start;
    return word == "right" || word == "bottom" ? Align::End : Align::Center;
}

struct TextStyle {
    /// The name of a registered bitmap font; every other name stands for the host's typeface.
    std::string fontName = "Verdana";
    double fontSize = 12;
    Color color = 0x000000;
    /// The host's typeface has one weight, a bold one.
    bool bold = false;
    Align hAlign = Align::Center;
    Align vAlign = Align::Center;
    /// Text that does not fit its box is set smaller until it does.
    bool autoScale = false;
    /// Of device fonts only.
    std::vector<TextFilter> filters;
};

} // namespace scurrabel
