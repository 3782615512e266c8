#pragma once

#include "runtime/symbols/symbol_library.h"

namespace scurrabel {

/// The vector symbols that ship with the program, read at first use.
const SymbolLibrary& programSymbols();
/// A structure package that draws through the host. Throws `SymbolError` for bytes that are not one.
SymbolLibrary loadSymbols(std::string_view bundle);

/// The current frame as pixels: the hint's rectangle where there is a hint, else just what is visible. A picture
/// without area gives one transparent pixel.
Bitmap rasterise(const SymbolInstance& symbol);

/// What follows the last "." of a qualified class name.
inline std::string_view unqualified(std::string_view className) {
    return className.substr(className.rfind('.') + 1);
}

} // namespace scurrabel
