#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace scurrabel {

/// The shortest decimal that reads back as the same number; "NaN" and "Infinity" for those.
std::string numberToText(double value);
/// Reads a decimal or "0x" number. Blank text is 0; any other text is not a number.
double toNumber(std::string_view text);

/// A text, number, flag or list as text. A list is its elements joined by commas.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return numberToText(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::string text;
        const char* separator = "";
        for (const auto& element : value) {
            text += separator + toText(element);
            separator = ",";
        }
        return text;
    }
}

/// The values as text, with the separator between them.
template <class... Values>
std::string join([[maybe_unused]] std::string_view separator, const Values&... values) {
    std::string text;
    [[maybe_unused]] std::string_view gap;
    ((text += gap, text += toText(values), gap = separator), ...);
    return text;
}

template <class... Values>
std::string concat(const Values&... values) {
    return join("", values...);
}

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The pieces between the separators, empty ones included; never an empty list.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Both know the Latin-1 and Cyrillic letters of UTF-8 text.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// A broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace scurrabel
