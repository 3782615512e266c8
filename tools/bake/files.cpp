/*
 * Reads and writes whole files, and gathers the problems of a bake into one error. `writeFile`
 * asks `readFile` whether there is anything to change.
 */
#include "bake/files.h"

#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace scurrabel {

void failOnProblems(const std::vector<std::string>& problems) {
    std::string message;
    // The empty text counts as seen from the start, so empty problems add no line.
    std::set<std::string_view> seen{""};
    for (const std::string& problem : problems)
        if (seen.insert(problem).second)
            message += (message.empty() ? "" : "\n") + problem;
    if (!message.empty())
        throw BakeError(message);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw BakeError(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code missing;
    // For a missing file the size is the largest unsigned value, which no content matches, so
    // `readFile` is not reached.
    if (std::filesystem::file_size(path, missing) == bytes.size() && readFile(path) == bytes)
        return;
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());

    // Two builds may share a cache, and write the same entry at the same time.
    const std::filesystem::path draft = path.string() + ".draft" + std::to_string(std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the check below, before the draft
    // replaces the file.
    file.close();
    if (!file) {
        std::filesystem::remove(draft, missing);
        throw BakeError(path.string() + ": cannot be written");
    }
    std::filesystem::rename(draft, path);
}

} // namespace scurrabel
