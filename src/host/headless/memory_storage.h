/*
 * Keeps stores in a map from name to bytes, so they last as long as the object and can be handed
 * to a second run.
 */
#pragma once

#include "runtime/storage.h"

#include <map>

namespace scurrabel {

class MemoryStorage : public Storage {
public:
    bool exists(const std::string& name) override { return files.contains(name); }
    std::optional<std::string> read(const std::string& name) override {
        return exists(name) ? std::optional(files[name]) : std::nullopt;
    }
    bool write(const std::string& name, std::string_view bytes) override {
        files[name] = bytes;
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        // Taking the entry out first lets a rename to the same name keep its bytes. A missing
        // source gives false and leaves the target alone; an existing target is overwritten.
        const auto file = files.extract(from);
        return file && MemoryStorage::write(to, file.mapped());
    }

    std::map<std::string, std::string> files;
};

} // namespace scurrabel
