#pragma once

#include "runtime/symbols/symbol_library.h"

#include <nlohmann/json_fwd.hpp>

namespace scurrabel {

/// The layout record of a symbol and of its named children, as they stand.
nlohmann::json layoutRecord(const SymbolInstance& symbol);

/// The layout document of these symbols as JSON text; a name that the library lacks is left out. It needs no running
/// program, and nothing else of the framework.
std::string generateVirtualStructure(const SymbolLibrary& library, const std::vector<std::string>& classNames);

} // namespace scurrabel
