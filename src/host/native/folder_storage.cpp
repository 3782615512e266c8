/*
 * Keeps stores as files in one folder, whose descriptor is opened at construction and serves for
 * the lock, for finding, writing and renaming files, and for the sync after a rename. Only reading
 * goes by path.
 */
#include "host/native/folder_storage.h"

#include "host/native/machine.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace scurrabel {
namespace {

// An error in making the folder needs no report of its own: if the folder is not there, `open`
// fails as well and returns a negative number.
int openFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // An interrupted write removes nothing and is tried again. A short one, say 3 of 10 bytes,
        // leaves 7 for the next round.
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

FolderStorage::FolderStorage(std::filesystem::path folder)
    : _folder(std::move(folder)), _descriptor(openFolder(_folder)) {}

FolderStorage::~FolderStorage() {
    // Closing the descriptor also gives up the lock.
    if (_descriptor >= 0)
        close(_descriptor);
}

bool FolderStorage::lock() {
    // Returns at once instead of waiting. Any other error, as from a file system without locks,
    // counts as success, so true does not prove that the lock is held.
    return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool FolderStorage::exists(const std::string& name) {
    return faccessat(_descriptor, name.c_str(), F_OK, 0) == 0;
}

std::optional<std::string> FolderStorage::read(const std::string& name) {
    return readWholeFile(_folder / name);
}

bool FolderStorage::write(const std::string& name, std::string_view bytes) {
    // An existing file is emptied here, before the new bytes are written. Only the owner may read
    // a new one.
    const int file = openat(_descriptor, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    const bool onDisk = writeAll(file, bytes) && fsync(file) == 0;
    // `close` stands first so that it also runs after a failed write.
    return close(file) == 0 && onDisk;
}

bool FolderStorage::rename(const std::string& from, const std::string& to) {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    return renameat(_descriptor, from.c_str(), _descriptor, to.c_str()) == 0 &&
           (fsync(_descriptor) == 0 || errno == EINVAL);
}

} // namespace scurrabel
