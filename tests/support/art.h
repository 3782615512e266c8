#pragma once

#include "host/sdl/svg.h"
#include "runtime/symbols/symbol_library.h"

#include <string>

namespace scurrabel {

/// The symbols of one file, "art.svg", with this content. A fault in it throws.
inline SymbolLibrary artOf(const std::string& content) {
    const SymbolLibrary library({{"art.svg", "<svg>" + content + "</svg>"}}, rasteriseSvg);
    if (!library.problems().empty())
        throw SymbolError(library.problems().front());
    return library;
}

/// The message of what `action` throws, or nothing.
inline std::string failureOf(const std::function<void()>& action) try {
    action();
    return {};
} catch (const std::exception& error) {
    return error.what();
}

} // namespace scurrabel
