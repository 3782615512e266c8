#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scurrabel {

/// The host's folder of store files.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool exists(const std::string& name) = 0;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// True once the bytes are on the disk; a failure may leave part of them.
    virtual bool write(const std::string& name, std::string_view bytes) = 0;
    /// Replaces `to` in one step, and is true once that is on the disk.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
};

} // namespace scurrabel
