#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace scurrabel {

using EmbeddedFiles = std::map<std::string, std::string_view, std::less<>>;

/// The files of assets/data and the baked layout documents, by name. The build writes this function.
EmbeddedFiles embeddedFiles();

inline std::optional<std::string_view> findEmbedded(const EmbeddedFiles& files, std::string_view name) {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

} // namespace scurrabel
