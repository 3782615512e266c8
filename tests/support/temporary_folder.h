/*
 * Makes a uniquely named folder under the system's temporary path on construction, and removes it
 * with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace scurrabel {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "scurrabel-XXXXXX";
        // mkdtemp replaces the X's in place, so afterwards the pattern holds the folder's real
        // name.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No temporary folder can be made");
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

} // namespace scurrabel
