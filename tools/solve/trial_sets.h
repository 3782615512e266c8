#pragma once

#include "solve/trial.h"

namespace scurrabel {

/// Through a company level, or through 2,000 steps and 500 fruits of the survive run.
Trial winningTrial(const LevelSource& level);

/// Through the survive sectors in the order of their file, at the starting speed and without the pursuer.
Trial surviveInOrder(const LevelSource& survive);

/// All that a finished level must pass. The quick set tries fewer seeds, and no pairs of survive sectors.
std::vector<Trial> proofOf(const LevelSource& level, bool isQuick);

} // namespace scurrabel
