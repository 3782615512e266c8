#pragma once

#include "runtime/symbols/symbol_library.h"

#include <nlohmann/json_fwd.hpp>

namespace scurrabel {

/// The layout record of a symbol and of its named children, as they stand.
nlohmann::json layoutRecord(const SymbolInstance& symbol);

using SymbolLookup = std::function<std::optional<SymbolInstance>(const std::string& className)>;

/// The records of these symbols by their names; a name for which the lookup gives nothing is left out.
nlohmann::json layoutDocument(const SymbolLookup& create, const std::vector<std::string>& classNames);

/// The same of a library's symbols, as JSON text. It needs no running program, and nothing else of the framework.
std::string generateVirtualStructure(const SymbolLibrary& library, const std::vector<std::string>& classNames);

} // namespace scurrabel
