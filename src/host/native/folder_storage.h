#pragma once

#include "runtime/storage.h"

#include <filesystem>

namespace scurrabel {

/// Store files in a folder on the disk, which is made when it is missing.
class FolderStorage : public Storage {
public:
    explicit FolderStorage(std::filesystem::path folder);
    FolderStorage(const FolderStorage&) = delete;
    FolderStorage& operator=(const FolderStorage&) = delete;
    ~FolderStorage() override;

    /// Claims the folder for as long as this object lives. False only when another holds it.
    bool lock();

    bool exists(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;

private:
    std::filesystem::path _folder;
    /// Of the folder; negative when it could not be opened.
    int _descriptor;
};

} // namespace scurrabel
