#pragma once

#include "bake/levels/level_source.h"

#include <span>

namespace scurrabel {

/// Throws a `BakeError` that lists, with file and line, all that breaks the rules of docs/levels.md. The sectors of
/// `others` are not checked, but no sector of `levels` may equal one of theirs.
void checkLevels(std::span<const LevelSource> levels, std::span<const LevelSource> others = {});

} // namespace scurrabel
