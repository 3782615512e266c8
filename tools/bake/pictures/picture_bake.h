#pragma once

#include "bake/cache.h"
#include "runtime/symbols/symbol_library.h"

#include <filesystem>
#include <set>
#include <string>

namespace scurrabel {

/// Writes the atlases, the preroll, the window's icon and the symbols that ship as vectors into the application's
/// directory, and gives the class names of all these. The library must have passed `checkSymbols`.
std::set<std::string> bakePictures(const SymbolLibrary& library, const std::filesystem::path& appFolder,
                                   const BakeCache& cache);

} // namespace scurrabel
