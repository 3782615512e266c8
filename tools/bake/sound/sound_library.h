#pragma once

#include "bake/cache.h"
#include "runtime/bundle.h"

#include <filesystem>

namespace scurrabel {

/// Every tune (.abc) and effect (.sfx) in the folder as Ogg Vorbis, under its class name.
/// Throws `BakeError` with the file and the reason.
Bundle bakeSoundLibrary(const std::filesystem::path& folder, const BakeCache& cache);

} // namespace scurrabel
