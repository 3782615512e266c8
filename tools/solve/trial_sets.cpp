/*
 * Puts together the trials that a level is put through, without running them. Each trial starts
 * from the level's winning conditions or, for survive sectors in a fixed order, from a course with
 * a finish of its own. The proof then changes one or two settings at a time, such as the device,
 * screen, seed or input shift.
 */
#include "solve/trial_sets.h"

#include "bake/levels/legend.h"
#include "runtime/text.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr int surviveSteps = 2000;
constexpr int surviveFruit = 500;
constexpr int surviveSeeds = 5;
constexpr int companySeeds = 3;

/// Survive sectors as a company level, which keeps their order and the starting speed.
Trial courseOf(const LevelSource& survive, std::vector<SectorGrid> sectors, std::string label) {
    Trial trial(survive);
    trial.label = std::move(label);
    // The constructor has already taken the file name from the survive source, so reports still
    // point to the file where the sectors stand.
    trial.level.number = 1;
    trial.level.pursuer = {};
    trial.level.modes = {};
    trial.level.sectors = std::move(sectors);
    trial.level.sectors.push_back(SectorGrid::flat("(finish)"));
    return trial;
}

// Works on its own copy, so the level's sectors keep their bonuses.
SectorGrid withoutBonuses(SectorGrid sector) {
    for (std::string& row : sector.rows)
        std::replace_if(row.begin(), row.end(), isBonus, Signs::empty);
    return sector;
}

/// The course A B A C A ... has every pair of A and a later sector, in both orders.
Trial pairsWithLaterSectors(const LevelSource& survive, std::size_t first) {
    // With four sectors A to D, starting at B gives start, B, C, B, D, B, finish. Pairs with A are
    // left to the course that starts at A.
    const SectorGrid hub = withoutBonuses(survive.sectors[first]);
    std::vector<SectorGrid> sectors{SectorGrid::flat("(start)"), hub};
    for (std::size_t other = first + 1; other < survive.sectors.size(); ++other)
        sectors.insert(sectors.end(), {withoutBonuses(survive.sectors[other]), hub});
    return courseOf(survive, std::move(sectors), concat("pairs of sector ", first + 1));
}

} // namespace

Trial winningTrial(const LevelSource& level) {
    Trial trial(level);
    if (level.number == surviveLevel)
        trial.search = {.wantsFruit = true, .stepsToWin = surviveSteps, .fruitToWin = surviveFruit};
    return trial;
}

Trial surviveInOrder(const LevelSource& survive) {
    return courseOf(survive, survive.sectors, "in order");
}

std::vector<Trial> proofOf(const LevelSource& level, bool isQuick) {
    std::vector<Trial> trials;
    // The reference holds only until the next trial is added, as the vector may move its elements,
    // so it is used at once.
    const auto add = [&](std::string label) -> Trial& {
        trials.push_back(winningTrial(level));
        trials.back().label = std::move(label);
        return trials.back();
    };
    add("no input").demand = Trial::Demand::LossWithoutInput;
    add("30 frames").game.device = "ios-slow";
    add("4:3").game.screen = "1024x768";

    if (level.number == surviveLevel) {
        for (int seed = 1; seed <= (isQuick ? 1 : surviveSeeds); ++seed)
            add(concat("seed ", seed)).game.seed = seed;
        // The last sector has no later one to pair with. Adding to `first` rather than subtracting
        // from the size also keeps an empty level from wrapping around.
        for (std::size_t first = 0; !isQuick && first + 1 < level.sectors.size(); ++first)
            trials.push_back(pairsWithLaterSectors(level, first));
        return trials;
    }
    for (int seed = 1; seed <= companySeeds; ++seed) {
        for (const int shift : {0, 2, 4}) {
            // Quick pairs seeds 1, 2 and 3 with shifts 0, 2 and 4, so three trials still touch
            // each value that the full nine combine.
            if (isQuick && shift != 2 * (seed - 1))
                continue;
            Trial& trial = add(concat("seed ", seed, ", shift ", shift));
            trial.game.seed = seed;
            trial.search.shift = shift;
        }
    }
    return trials;
}

} // namespace scurrabel
