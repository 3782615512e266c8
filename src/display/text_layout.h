#pragma once

#include "display/text_style.h"

#include <functional>

namespace scurrabel {

/// What laying out needs to know of a font at a given size.
struct FontMetrics {
    std::function<double(int size)> lineHeight;
    std::function<double(const std::string& line, int size)> width;
};

struct TextLayout {
    struct Line {
        std::string text;
        /// The line's top left corner in the box.
        Point at;
    };

    int fontSize = 0;
    std::vector<Line> lines;
};

/// Breaks the text at line ends and, where a line is too wide, between words; then aligns it in the box.
TextLayout layOutText(std::string_view text, Point boxSize, int fontSize, const TextStyle& style,
                      const FontMetrics& font);

} // namespace scurrabel
