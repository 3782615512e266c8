#pragma once

#include "runtime/symbols/symbol_library.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace scurrabel {

struct SheetOptions {
    double zoom = 1;
    Color background = 0x7F97A8;
    bool hints = false;
    /// Every frame unless one is chosen.
    std::optional<int> frame;
    /// Where a row breaks, in pixels.
    int width = 2000;
    std::filesystem::path font;
};

/// The frames of these symbols side by side under their names, with text fields shown in their boxes.
Bitmap drawContactSheet(const SymbolLibrary& library, const std::vector<SymbolInfo>& symbols,
                        const SheetOptions& options);

} // namespace scurrabel
