/*
 * Packs named byte strings into one string and unpacks them again. The layout is the signature,
 * the number of entries, then each name and content, both preceded by their length. Reading moves
 * one shared view forward through the bytes and gives up at the first thing that does not fit. The
 * append and take helpers mirror each other, so a change to one needs the same change to its
 * partner.
 */
#include "runtime/bundle.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace scurrabel {
namespace {

constexpr std::string_view signature = "SCPACK1\n";
constexpr std::size_t numberSize = 4;

// Writes the lowest byte first: 258 becomes 2, 1, 0, 0. A number beyond 32 bits throws, since
// cutting it would make the bundle unreadable.
void appendNumber(std::string& bytes, std::size_t number) {
    if (number > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too large for a bundle");
    for (std::size_t i = 0; i < numberSize; ++i)
        bytes += static_cast<char>(number >> 8 * i);
}

void appendString(std::string& bytes, std::string_view string) {
    appendNumber(bytes, string.size());
    bytes += string;
}

std::optional<std::string_view> takeBytes(std::string_view& rest, std::size_t count) {
    // Must come before the view is moved: removing more than is left is undefined. On failure
    // `rest` stays as it was.
    if (count > rest.size())
        return std::nullopt;
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::optional<std::uint32_t> takeNumber(std::string_view& rest) {
    const auto bytes = takeBytes(rest, numberSize);
    if (!bytes)
        return std::nullopt;
    std::uint32_t number = 0;
    // The step through an unsigned byte stops a char of 0x80 or more from being sign-extended over
    // the higher bytes.
    for (std::size_t i = 0; i < numberSize; ++i)
        number |= std::uint32_t{static_cast<std::uint8_t>((*bytes)[i])} << 8 * i;
    return number;
}

std::optional<std::string_view> takeString(std::string_view& rest) {
    const auto size = takeNumber(rest);
    return size ? takeBytes(rest, *size) : std::nullopt;
}

} // namespace

std::optional<Bundle> Bundle::parse(std::string_view bytes) {
    std::string_view rest = bytes;
    // Input shorter than the signature gives an empty optional, which also compares unequal.
    if (takeBytes(rest, signature.size()) != signature)
        return std::nullopt;
    const auto count = takeNumber(rest);
    if (!count)
        return std::nullopt;

    Bundle bundle;
    // Nothing is reserved from the count, so an inflated one merely fails at the first entry that
    // is lacking.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto name = takeString(rest);
        const auto content = name ? takeString(rest) : std::nullopt;
        // `emplace` copies the views into strings, so the bundle does not depend on `bytes`
        // afterwards; it reports false for a repeated name.
        if (!content || !bundle._entries.emplace(*name, *content).second)
            return std::nullopt;
    }
    if (!rest.empty())
        return std::nullopt;
    return bundle;
}

void Bundle::add(std::string name, std::string bytes) {
    _entries.insert_or_assign(std::move(name), std::move(bytes));
}

const std::string* Bundle::find(std::string_view name) const {
    const auto entry = _entries.find(name);
    // The pointer stays valid while other entries are added, because map nodes do not move.
    return entry == _entries.end() ? nullptr : &entry->second;
}

std::vector<std::string> Bundle::names() const {
    std::vector<std::string> names;
    for (const auto& entry : _entries)
        names.push_back(entry.first);
    return names;
}

std::string Bundle::serialise() const {
    std::string bytes(signature);
    appendNumber(bytes, _entries.size());
    for (const auto& [name, content] : _entries) {
        appendString(bytes, name);
        appendString(bytes, content);
    }
    return bytes;
}

} // namespace scurrabel
