#pragma once

#include <span>

namespace scurrabel {

/// The steps of the build, given the words after their name.
void runPicturesCommand(std::span<char*> words);
void runLayoutsCommand(std::span<char*> words);

} // namespace scurrabel
