#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace scurrabel {

/// Results of earlier bakes, by a hash of all that they were made from. Threads and builds may share one folder,
/// and it can be deleted at any time between bakes.
class BakeCache {
public:
    explicit BakeCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The bytes kept for `inputs`, or else what `make` gives, which is then kept. `inputs` must hold everything
    /// that the result depends on, the version of the code that makes it too.
    std::string fetch(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    std::filesystem::path _folder;
};

/// 32 hexadecimal digits that stand for the bytes. Not proof against someone who wants a collision.
std::string contentHash(std::string_view bytes);

} // namespace scurrabel
