#pragma once

#include "solve/search.h"

#include <span>

namespace scurrabel {

/// One question to the solver, with what is to be written down about the answer.
struct Trial {
    enum class Demand { Win, ThreeStars, LossWithoutInput };

    explicit Trial(const LevelSource& source) : file(LevelSource::nameOf(source.number)), level(source) {}

    /// Where the sectors were written.
    std::string file;
    /// What tells it from the other trials of that file.
    std::string label;
    LevelSource level;
    GameOptions game;
    SearchOptions search;
    Demand demand = Demand::Win;

    bool showsFigures = false;
    bool showsWindows = false;
    /// Nothing is written where one is empty.
    std::filesystem::path script, picture;
    int sectorsPerRow = 3;
};

/// Runs each trial in a process of its own, `jobs` at a time, prints what came of it, and gives how many failed.
int runTrials(std::span<const Trial> trials, const Art& art, int jobs);

} // namespace scurrabel
