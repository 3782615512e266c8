#pragma once

#include "runtime/symbols/symbol_library.h"

#include <string>
#include <vector>

namespace scurrabel {

inline constexpr int largestAtlasSide = 4096;

struct Atlas {
    Bitmap image;
    /// XML with a SubTexture for each frame.
    std::string description;
};

/// Draws every frame of the symbols and packs them into the smallest image that will do. Throws `BakeError` when
/// they do not fit.
Atlas bakeAtlas(const std::string& name, const SymbolLibrary& library, const std::vector<SymbolInfo>& symbols);

} // namespace scurrabel
