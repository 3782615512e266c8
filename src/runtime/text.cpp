/*
 * Converts numbers and UTF-8 to and from text, and cuts, trims and replaces within it. Changing
 * case decodes to code points, shifts the letters of a small table and encodes again; `split` and
 * `trim` return views into the caller's text, which must outlive them.
 */
#include "runtime/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace scurrabel {
namespace {

/// Capitals from `first` to `last`, whose small letters lie `shift` further on.
struct Capitals {
    char32_t first, last, shift;
};
// The Latin-1 capitals come in two ranges to leave out the multiplication sign between Ö and Ø,
// which has no small form.
constexpr Capitals capitals[] = {{U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32},
                                 {U'Ѐ', U'Џ', 80}, {U'А', U'Я', 32}, {U'Ґ', U'Ґ', 1}};

std::string changeCase(std::string_view text, bool upper) {
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) {
        for (const Capitals& range : capitals) {
            // Going up, the shift is tried first: 'a' is 97, and 97 - 32 = 65 lies in the first
            // range. A code below the shift wraps to a huge value and matches nothing.
            const char32_t capital = upper ? letter - range.shift : letter;
            if (capital >= range.first && capital <= range.last) {
                letter = upper ? capital : capital + range.shift;
                break;
            }
        }
    }
    return encodeUtf8(letters);
}

} // namespace

std::string numberToText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    // Fifteen digits give 0.1 as "0.1"; 0.1 + 0.2 needs all 17, "0.30000000000000004". Seventeen
    // are enough for any double.
    for (int digits = 15; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value == 0 ? 0.0 : value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

double toNumber(std::string_view text) {
    const std::string digits(trim(text));
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // The whole text must be used up, so "12px" is not a number. For blank text both pointers are
    // at the start, which lets the 0 through.
    return end == digits.c_str() + digits.size() && std::isfinite(value) ? value
                                                                         : std::numeric_limits<double>::quiet_NaN();
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends. An empty `from`
    // would match forever.
    for (std::size_t at = text.find(from); at != std::string::npos && !from.empty();
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string toUpper(std::string_view text) {
    return changeCase(text, true);
}

std::string toLower(std::string_view text) {
    return changeCase(text, false);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        const bool stray = (missing == 0 && lead >= 0x80) || lead > 0xF4;
        // The mask keeps the payload of the lead byte: five bits with one byte to follow, four
        // with two, three with three. For C3 A9 that is 3, then 3 << 6 | 0x29 = 0xE9, "é".
        char32_t letter = missing == 0 ? lead : lead & (0x3F >> missing);
        // A byte that does not continue the sequence is left for the next round, so a cut-off
        // letter does not swallow the one after it.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            letter = letter << 6 | (text[at++] & 0x3F);
        letters += stray || missing > 0 ? U'\uFFFD' : letter;
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t letter : text) {
        int following = letter >= 0x10000 ? 3 : letter >= 0x800 ? 2 : letter >= 0x80 ? 1 : 0;
        bytes += static_cast<char>(leads[following] | letter >> (6 * following));
        // The test sees the count before it drops, so the last round runs with 0 and writes the
        // lowest six bits.
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (letter >> (6 * following) & 0x3F));
    }
    return bytes;
}

} // namespace scurrabel
