/*
 * Turns a string into placed lines for a box: line ends are unified, words are packed greedily
 * into lines, the size is reduced if the style allows it, and each line is then aligned. Every
 * measurement comes from the FontMetrics passed in, so the box, the font size and the resulting
 * positions must share one unit.
 */
#include "display/text_layout.h"

#include "runtime/text.h"

#include <algorithm>

namespace scurrabel {
namespace {

// Autoscaling ends here at the latest. A size that is already smaller is left as it is.
constexpr int smallestSize = 4;

// A word is never broken: an empty line takes any word, even one wider than the box. That is why
// the caller also checks widths.
std::vector<std::string> wrap(const std::string& text, double width, int size, const FontMetrics& font) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : split(text, '\n')) {
        lines.emplace_back();
        for (const std::string_view word : split(paragraph, ' ')) {
            std::string longer = lines.back().empty() ? std::string(word) : join(" ", lines.back(), word);
            if (lines.back().empty() || font.width(longer, size) <= width)
                lines.back() = std::move(longer);
            else
                lines.emplace_back(word);
        }
    }
    return lines;
}

// The room is negative when the text is larger than the box; at -10, centred text starts at -5 and
// so overhangs both sides equally.
double offset(Align align, double room) {
    return align == Align::Start ? 0 : align == Align::End ? room : room / 2;
}

} // namespace

TextLayout layOutText(std::string_view text, Point boxSize, int fontSize, const TextStyle& style,
                      const FontMetrics& font) {
    const std::string plain = replaceAll(replaceAll(std::string(text), "\r\n", "\n"), "\r", "\n");
    std::vector<std::string> lines = wrap(plain, boxSize.x, fontSize, font);
    const auto height = [&] { return static_cast<double>(lines.size()) * font.lineHeight(fontSize); };
    const auto tooWide = [&](const std::string& line) { return font.width(line, fontSize) > boxSize.x; };
    while (style.autoScale && fontSize > smallestSize &&
           (height() > boxSize.y || std::any_of(lines.begin(), lines.end(), tooWide))) {
        // Steps of about 5%, but at least 1 so that the loop ends: 60 goes to 57, and anything
        // under 40 drops by 1.
        fontSize -= std::max(1, fontSize / 20);
        // Smaller letters may let more words share a line, so the breaks are worked out anew from
        // the whole text.
        lines = wrap(plain, boxSize.x, fontSize, font);
    }

    TextLayout layout{fontSize};
    double y = offset(style.vAlign, boxSize.y - height());
    for (const std::string& line : lines) {
        layout.lines.push_back({line, {offset(style.hAlign, boxSize.x - font.width(line, fontSize)), y}});
        y += font.lineHeight(fontSize);
    }
    return layout;
}

} // namespace scurrabel
