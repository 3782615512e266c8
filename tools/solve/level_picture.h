#pragma once

#include "solve/game.h"

#include <span>

namespace scurrabel {

/// The level's sectors in rows, with their titles and column numbers, and over them a dot for each of the sights.
Bitmap drawLevel(const LevelSource& level, const SymbolLibrary& art, std::span<const Sight> path, int sectorsPerRow);

} // namespace scurrabel
