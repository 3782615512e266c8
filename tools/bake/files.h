#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

/// Stops the bake. The message names the file or the symbol, and the reason.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws one `BakeError` with a line for each different problem, unless there are none but empty ones.
void failOnProblems(const std::vector<std::string>& problems);

std::string readFile(const std::filesystem::path& path);
/// Makes the folder, and replaces the file in one step. A file that already holds these bytes is not touched, so
/// that nothing is rebuilt because of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace scurrabel
