/*
 * Checks addresses before they reach the HTTP client, and turns names and values into the
 * URL-encoded body of a post. Both work on bytes and keep no state.
 */
#include "runtime/network.h"

#include "runtime/text.h"

#include <algorithm>
#include <cctype>

namespace scurrabel {

bool isWebAddress(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos)
        return false;
    const std::string scheme = toLower(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + 3);
    return (scheme == "http" || scheme == "https") && !rest.empty() && !contains("/\\?#:", rest.substr(0, 1)) &&
           std::none_of(rest.begin(), rest.end(), [](unsigned char mark) { return mark <= ' ' || mark == 0x7F; });
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char mark : text) {
        const auto byte = static_cast<unsigned char>(mark);
        // `isalnum` follows the locale, hence the ASCII test before it; "é" in UTF-8, the bytes C3
        // A9, becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || contains("-._~", {&mark, 1}))
            encoded += mark;
        else
            encoded += {'%', hex[byte >> 4], hex[byte & 15]};
    }
    return encoded;
}

std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += concat(body.empty() ? "" : "&", percentEncode(name), "=", percentEncode(value));
    return body;
}

} // namespace scurrabel
