#pragma once

#include "runtime/host.h"

#include <filesystem>

namespace scurrabel {

/// Where the baked files lie: "share/scurrabel" beside the folder of the running program.
std::filesystem::path applicationDirectory();
/// Nothing for a file that cannot be read whole.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
MemoryFigures machineMemory();

} // namespace scurrabel
