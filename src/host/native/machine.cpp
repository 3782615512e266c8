/*
 * Finds the program's files, reads files whole and asks for the machine's memory, through /proc,
 * the file system and `sysconf`.
 */
#include "host/native/machine.h"

#include <fstream>

#include <unistd.h>

namespace scurrabel {

std::filesystem::path applicationDirectory() {
    // For /opt/game/bin/scurrabel this is /opt/game/share/scurrabel: the first parent drops the
    // program's name, the second its folder. Throws when the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "scurrabel";
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // If the file has shrunk since it was measured, the read comes up short and counts as failed.
    // An empty file gives an empty string, not nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

MemoryFigures machineMemory() {
    const auto bytes = [](int pages) { return static_cast<double>(sysconf(pages) * sysconf(_SC_PAGESIZE)); };
    return {bytes(_SC_AVPHYS_PAGES), bytes(_SC_PHYS_PAGES)};
}

} // namespace scurrabel
