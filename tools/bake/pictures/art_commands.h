#pragma once

#include <span>

namespace scurrabel {

/// The commands for artists, given the words after their name. docs/assets.md describes them.
void runCheckCommand(std::span<char*> words);
void runSheetCommand(std::span<char*> words);

} // namespace scurrabel
