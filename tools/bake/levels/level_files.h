#pragma once

#include "bake/levels/level_source.h"
#include "runtime/symbols/symbol_library.h"

#include <span>

namespace scurrabel {

/// The layout symbols of a checked level's sectors, as one more file of the art.
SymbolFile sectorSymbols(const LevelSource& level, const SymbolLibrary& art);

/// A layout document without the insides of its sectors' children, which nothing reads. They would double its size,
/// and the time that every start of the game spends on it.
std::string withLeanSectors(std::string_view layouts);

/// The text of levels.xml.
std::string levelsFile(std::span<const LevelSource> levels);

/// The text of a packs file, with the star thresholds of these levels added to its first pack.
std::string packsFileWithStars(std::string_view packs, std::span<const LevelSource> levels);

} // namespace scurrabel
