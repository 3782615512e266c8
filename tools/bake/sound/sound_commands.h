#pragma once

#include <span>

namespace scurrabel {

/// Writes the sound library, given the words after the command's name.
void runSoundsCommand(std::span<char*> words);
/// Copies one entry out of a bundle, such as a sound to listen to.
void runUnpackCommand(std::span<char*> words);

} // namespace scurrabel
