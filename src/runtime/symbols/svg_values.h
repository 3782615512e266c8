#pragma once

#include "runtime/bitmap.h"
#include "runtime/geometry.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

using SvgAttributes = std::map<std::string, std::string, std::less<>>;

/// A fault in an element, thrown by code that does not know where the element stands.
class SvgFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks over the numbers and letters of an attribute, skipping the spaces and commas between them.
class SvgScanner {
public:
    explicit SvgScanner(std::string_view text) : _text(text) {}

    bool atEnd();
    bool atNumber();
    double number();
    Point point();
    char character();
    [[noreturn]] void fail() const;

private:
    char peek(std::size_t ahead = 0) const { return _at + ahead < _text.size() ? _text[_at + ahead] : '\0'; }

    std::string_view _text;
    std::size_t _at = 0;
};

/// The trimmed pieces that are not empty.
std::vector<std::string_view> splitSvgList(std::string_view text, char separator);
std::vector<double> parseSvgNumbers(std::string_view text);
/// One number, with "px" or without.
double parseSvgNumber(std::string_view text);
/// A number or a percentage.
double parseSvgFraction(std::string_view text);
Color parseSvgColor(std::string_view text);
Matrix parseSvgTransform(std::string_view text);

/// The number under `name`, or `fallback` where there is none.
double svgNumber(const SvgAttributes& attributes, std::string_view name, double fallback = 0);
std::string_view svgText(const SvgAttributes& attributes, std::string_view name, std::string_view fallback = {});

/// Appends a space and the number, whatever the locale.
void appendSvgNumber(std::string& text, double value, int decimals);
std::string formatSvgColor(Color color);

} // namespace scurrabel
