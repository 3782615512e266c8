#pragma once

#include "solve/search.h"

namespace scurrabel {

/// How much earlier or later a move may come without killing the hero.
struct Window {
    Place place;
    Action action;
    double seconds;
};

/// The windows of a run's moves, narrowest first. A move is all input from one take-off to the next; each is shifted
/// while the others stay. Those that the hero would survive without, or with half a second to spare, are left out.
std::vector<Window> measureWindows(Game& game, const Run& run);

} // namespace scurrabel
