#pragma once

#include "solve/game.h"

namespace scurrabel {

struct SearchOptions {
    /// Otherwise it looks for the fewest inputs.
    bool wantsFruit = false;
    /// Input changes only on every so many frames, from the frame `shift`. Both are written for 60 frames a second.
    int every = 6;
    int shift = 0;
    /// How many runs of one kind are followed side by side, until all of them fail.
    int width = 6;
    /// A run that has come to both counts as won: the survive run has no other finish.
    int stepsToWin = 0, fruitToWin = 0;
};

struct Run {
    Inputs inputs;
    Sight end;
};

/// The best winning run that was found, or else the one that came furthest.
Run search(Game& game, const SearchOptions& options);

} // namespace scurrabel
