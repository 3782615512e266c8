/*
 * Plays the stored solution of each finished level through the driver and requires a win with
 * three stars. The level number picks both the level and its script, and the same number less one
 * indexes the engine's first pack once the script has run. A logged skipped child also fails the
 * test.
 */
#include "bake/files.h"
#include "bake/levels/level_source.h"
#include "drive/driver.h"
#include "game/games/game_engine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

const std::filesystem::path levelsFolder = SOURCE_DIR "/assets/levels";

class Solution : public testing::TestWithParam<int> {};

// After a change that is meant to alter a run, `scurrabel-solve solutions` writes the scripts anew.
TEST_P(Solution, WinsItsLevelWithThreeStars) {
    const int number = GetParam();
    // Skipping returns before the script is read, so a draft needs no solution file.
    if (LevelSource::read(levelsFolder, number).isDraft)
        GTEST_SKIP() << "The level is a draft.";

    Driver game;
    const nlohmann::json end =
        game.runScript(readFile(levelsFolder / "solutions" / (LevelSource::nameOf(number) + ".txt")));

    EXPECT_EQ(end["forms"].back(), "complete");
    GameEngine& engine = GameEngine::instance();
    EXPECT_EQ(engine.packs()[0].levels[number - 1].starsFor(engine.getLevelFructs(0, number - 1)), 3);
    EXPECT_EQ(game.simulation().host.timesLogged("skips its child"), 0);
}

// Range leaves out its upper end, hence the added one. The level's name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Levels, Solution, testing::Range(1, lastLevel + 1),
                         [](const auto& level) { return LevelSource::nameOf(level.param); });

} // namespace
} // namespace scurrabel
