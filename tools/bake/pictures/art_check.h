#pragma once

#include "runtime/symbols/symbol_library.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

/// In the order in which the game loads and searches them.
inline constexpr std::array<std::string_view, 7> atlasNames{"forms_1", "forms_2", "forms_3", "games_1",
                                                            "games_2", "games_3", "games_4"};
/// The place of a symbol that ships as vectors.
inline constexpr std::string_view runtimeAtlas = "runtime";

struct LayoutDocument {
    std::string_view name;
    std::string_view file;
};
inline constexpr std::array layoutDocuments{LayoutDocument{"forms", "form_layouts.json"},
                                            LayoutDocument{"games", "game_layouts.json"}};

bool isInAtlas(const SymbolInfo& symbol);
/// The class name and four digits.
std::string frameName(const std::string& className, int frame);

/// Poses every frame of these symbols and checks that the game will find what it expects of them. Throws a
/// `BakeError` that lists all problems.
void checkSymbols(const SymbolLibrary& library, const std::vector<SymbolInfo>& symbols);
/// Throws a `BakeError` for the names of `list` that are not shipped. It has one a line, and comments after "#".
void checkRequired(std::string_view list, const std::set<std::string>& shipped);

} // namespace scurrabel
