#pragma once

#include "bake/levels/level_source.h"

#include <span>

namespace scurrabel {

/// Throws a `BakeError` that lists, with file and line, all that breaks the rules of docs/levels.md.
void checkLevels(std::span<const LevelSource> levels);

} // namespace scurrabel
