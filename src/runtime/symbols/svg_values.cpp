/*
 * Converts between SVG text and numbers, colours and matrices. `SvgScanner` moves through a text
 * once, skipping blanks and commas before each item, and the parse functions are built on it or on
 * `splitSvgList`. Text that cannot be read throws `SvgFault`. The two functions at the end write
 * numbers and colours back as text.
 */
#include "runtime/symbols/svg_values.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace scurrabel {
namespace {

constexpr std::string_view spaces = " \t\r\n";
// Bounds what is read and what is written. `appendSvgNumber` relies on it to fit a 64-bit integer:
// with 9 decimals the largest value is 1e18, so more decimals than that could overflow.
constexpr double largestNumber = 1e9;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

Matrix transformStep(std::string_view name, const std::vector<double>& n) {
    const std::size_t count = n.size();
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation(n[0], count == 2 ? n[1] : 0);
    // With a single number `front` and `back` are the same, which scales both axes alike.
    if (name == "scale" && (count == 1 || count == 2))
        return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && count == 1)
        return Matrix::rotation(toRadians(n[0]));
    // Read from the right: moves the centre to the origin, turns, and moves it back.
    if (name == "rotate" && count == 3)
        return Matrix::translation(n[1], n[2]) * Matrix::rotation(toRadians(n[0])) * Matrix::translation(-n[1], -n[2]);
    if (name == "skewX" && count == 1)
        return {.c = std::tan(toRadians(n[0]))};
    if (name == "skewY" && count == 1)
        return {.b = std::tan(toRadians(n[0]))};
    if (name == "matrix" && count == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw SvgFault("\"" + std::string(name) + "\" with " + std::to_string(count) + " numbers is no transform");
}

} // namespace

// Moves past blanks and commas as a side effect, which `number` uses by calling it without looking
// at the result.
bool SvgScanner::atEnd() {
    while (peek() == ',' || spaces.find(peek()) != spaces.npos)
        ++_at;
    return _at == _text.size();
}

bool SvgScanner::atNumber() {
    return !atEnd() && (isDigit(peek()) || peek() == '-' || peek() == '+' || peek() == '.');
}

// Stops at the first character that cannot continue the number, so "10-5" yields 10 and then -5,
// and "1.5.5" yields 1.5 and then .5, as packed path data needs.
double SvgScanner::number() {
    const auto sign = [this] { return (peek() == '-' || peek() == '+') && _text[_at++] == '-' ? -1 : 1; };
    const auto readDigits = [this](double& value) {
        int count = 0;
        for (; isDigit(peek()); ++count)
            value = value * 10 + (_text[_at++] - '0');
        return count;
    };
    atEnd();
    const int valueSign = sign();
    double value = 0, exponent = 0;
    const int wholeDigits = readDigits(value);
    if (peek() == '.') {
        ++_at;
        // All digits gather in `value`, and the exponent records how many followed the point.
        // "1.25e3" gives 125 and -2, then -2 + 3 = 1, hence 1250.
        exponent = -readDigits(value);
    }
    if (wholeDigits == 0 && exponent == 0)
        fail();
    // An "e" without a digit in the next two characters is left unread, as in "2em".
    if ((peek() == 'e' || peek() == 'E') && (isDigit(peek(1)) || isDigit(peek(2)))) {
        ++_at;
        const int powerSign = sign();
        double power = 0;
        readDigits(power);
        exponent += powerSign * power;
    }
    // Dividing by a positive power avoids the rounding of a factor such as 0.01, which has no
    // exact binary form.
    value = exponent < 0 ? value / std::pow(10, -exponent) : value * std::pow(10, exponent);
    // Written with a negation so that NaN fails too: "0e999" comes to 0 times infinity.
    if (!(value <= largestNumber))
        fail();
    return valueSign * value;
}

Point SvgScanner::point() {
    // Braces guarantee evaluation from left to right, so x is read before y.
    return {number(), number()};
}

char SvgScanner::character() {
    if (atEnd())
        fail();
    return _text[_at++];
}

void SvgScanner::fail() const {
    constexpr std::size_t context = 24;
    // Quotes up to 48 characters, from 24 before the current position or from the start of the
    // text.
    throw SvgFault("cannot read \"" + std::string(_text.substr(_at - std::min(_at, context), 2 * context)) + "\"");
}

// Pieces are trimmed and blank ones dropped, so a trailing separator adds nothing. They are views
// into `text`, which must outlive them.
std::vector<std::string_view> splitSvgList(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        if (const std::size_t first = piece.find_first_not_of(spaces); first != piece.npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(spaces) - first + 1));
    }
    return pieces;
}

std::vector<double> parseSvgNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (SvgScanner scanner(text); !scanner.atEnd();)
        numbers.push_back(scanner.number());
    return numbers;
}

double parseSvgNumber(std::string_view text) {
    SvgScanner scanner(text.ends_with("px") ? text.substr(0, text.size() - 2) : text);
    const double number = scanner.number();
    // The whole text must be one number; what is left over, such as a unit other than px, is a
    // fault.
    if (!scanner.atEnd())
        scanner.fail();
    return number;
}

double parseSvgFraction(std::string_view text) {
    return text.ends_with('%') ? parseSvgNumber(text.substr(0, text.size() - 1)) / 100 : parseSvgNumber(text);
}

Color parseSvgColor(std::string_view text) {
    Color color = 0;
    const char* end = text.data() + text.size();
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, color, 16).ptr != end)
        throw SvgFault("the colour \"" + std::string(text) + "\" is not written as #rrggbb");
    // Spreads three digits apart and doubles each: 0xABC becomes 0x0A0B0C, and times 0x11 that is
    // 0xAABBCC.
    return text.size() == 7 ? color : ((color & 0xF00) << 8 | (color & 0xF0) << 4 | (color & 0xF)) * 0x11;
}

Matrix parseSvgTransform(std::string_view text) {
    Matrix matrix;
    for (SvgScanner scanner(text); !scanner.atEnd();) {
        std::string name;
        for (char letter = scanner.character(); letter != '('; letter = scanner.character())
            name += letter;
        std::vector<double> numbers;
        while (scanner.atNumber())
            numbers.push_back(scanner.number());
        if (scanner.character() != ')')
            scanner.fail();
        // Multiplying on the right makes the last step in the list act first on a point, as SVG
        // defines it. Empty text leaves the identity.
        matrix = matrix * transformStep(name, numbers);
    }
    return matrix;
}

// The fallback stands in for a missing attribute, not for a malformed or empty one, which throws.
double svgNumber(const SvgAttributes& attributes, std::string_view name, double fallback) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : parseSvgNumber(found->second);
}

// Returns a view into `attributes` or of the fallback, so it must not outlive either.
std::string_view svgText(const SvgAttributes& attributes, std::string_view name, std::string_view fallback) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

void appendSvgNumber(std::string& text, double value, int decimals) {
    // `fmin` ignores NaN, so NaN and infinity are both written as the largest number.
    double units = std::fmin(std::abs(value), largestNumber);
    for (int place = 0; place < decimals; ++place)
        units *= 10;
    char buffer[32];
    char* first = std::end(buffer);
    auto rest = static_cast<unsigned long long>(std::llround(units));
    // Fills the buffer from its end, and goes on past the last nonzero digit until one digit
    // stands before the point. For -0.5 with 2 decimals, `rest` is 50 and the digits 0, 5, point,
    // 0 give " -0.50".
    for (int place = 0; rest > 0 || place <= decimals; ++place, rest /= 10) {
        if (place == decimals && place > 0)
            *--first = '.';
        *--first = static_cast<char>('0' + rest % 10);
    }
    text.append(value < 0 ? " -" : " ").append(first, std::end(buffer));
}

std::string formatSvgColor(Color color) {
    // Room for "#", six digits and the terminating null; the mask below keeps the number to six
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", color & 0xFFFFFF);
    return text;
}

} // namespace scurrabel
