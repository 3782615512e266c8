#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

/// Named byte strings in one file: plain data, never code. docs/sound.md describes the format.
class Bundle {
public:
    static constexpr std::string_view extension = ".pack";

    /// Nothing unless `bytes` is exactly one whole bundle in which no name occurs twice.
    static std::optional<Bundle> parse(std::string_view bytes);

    /// Replaces an entry of the same name.
    void add(std::string name, std::string bytes);
    /// Null when there is no such entry.
    const std::string* find(std::string_view name) const;
    /// In ascending order.
    std::vector<std::string> names() const;
    /// The same entries give the same bytes, in whatever order they were added.
    std::string serialise() const;

private:
    std::map<std::string, std::string, std::less<>> _entries;
};

} // namespace scurrabel
