/*
 * Checks rules and data directly, without playing a level. The first tests call static functions
 * of GlobalSettings and GameUtils with values on both sides of a limit, using small quads as
 * stand-alone objects. The repository tests create a Simulation with embedded files first, because
 * init reads the level and unit data from there, and then compare the models they get back.
 */
#include "display/native_stage.h"
#include "display/quad.h"
#include "host/headless/simulation.h"
#include "world/model/data/repositories.h"
#include "world/model/global_settings.h"
#include "world/utils/game_utils.h"

#include <gtest/gtest.h>

namespace scurrabel {

namespace {

std::shared_ptr<Quad> boxAt(Point at, double size = 10) {
    auto box = make<Quad>(size, size);
    box->moveTo(at);
    return box;
}

TEST(Lines, AFlightLeadsToTheNextLine) {
    // 335 counts as being on the line at 370, so up leads to 250 and down to 490, and not to the
    // nearest line below. Beyond the outer lines, or without a direction, there is no line to go
    // to.
    EXPECT_EQ(GlobalSettings::getCorrectYlineForFly(335, FlyDir::Up), 250);
    EXPECT_EQ(GlobalSettings::getCorrectYlineForFly(335, FlyDir::Down), 490);
    EXPECT_EQ(GlobalSettings::getCorrectYlineForFly(-5, FlyDir::Up), std::nullopt);
    EXPECT_EQ(GlobalSettings::getCorrectYlineForFly(495, FlyDir::Down), std::nullopt);
    EXPECT_EQ(GlobalSettings::getCorrectYlineForFly(335, FlyDir::None), std::nullopt);
}

TEST(Lines, AnElementIsOrderedByTheLineNearestToIt) {
    // The orders do not rise evenly with y. 80 and 81 lie on two sides of a limit, and at 641,
    // just past the last line's range, the order falls to 1.
    for (const auto& [y, order] :
         {std::pair{20, 8}, {80, 8}, {81, 4}, {260, 10}, {380, 15}, {500, 35}, {640, 49}, {641, 1}})
        EXPECT_EQ(GlobalSettings::getLineOrder(*boxAt({0, 1.0 * y}, 40)), order) << y;
}

TEST(GameUtils, BoxesOverlapUnlessTheyOnlyTouch) {
    const auto box = boxAt({0, 0});
    // One box ends at 10 where the other begins, and a shared edge is no overlap.
    EXPECT_FALSE(GameUtils::hitTest(*box, *boxAt({10, 0})));
    EXPECT_TRUE(GameUtils::hitTest(*box, *boxAt({9, 0})));
    // One pixel in the last argument is enough to turn the same touch into an overlap.
    EXPECT_TRUE(GameUtils::hitTest(*box, *boxAt({10, 0}), {}, {}, {1, 0}));
    // A given coordinate replaces the object's own, and 0 does not count as given.
    EXPECT_TRUE(GameUtils::hitTest(*box, *boxAt({9, 50}), {}, {0, 5}));
    // The 0 leaves x at 50, so the boxes stay apart although y has become 5.
    EXPECT_FALSE(GameUtils::hitTest(*box, *boxAt({50, 50}), {}, {0, 5}));
    box->pivotX = 5;
    // A pivot of 5 moves the box to the range from -5 to 5, so it only touches the one that starts
    // at 5.
    EXPECT_FALSE(GameUtils::hitTest(*box, *boxAt({5, 0})));
}

TEST(GameUtils, AnglesAndRatesAreNormalised) {
    const Simulation simulation;
    // Straight up is -0.5 pi, which becomes 1.5 pi by adding a full turn unless the last argument
    // is false.
    EXPECT_DOUBLE_EQ(GameUtils::getAngle(0, 0, 0, -1), 1.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(GameUtils::getAngle(0, 0, 0, -1, false), -0.5 * std::numbers::pi);
    nativeStage().frameRate = 30;
    // At 30 frames a second, half of 60, a step per frame has to double, from 5 to 10.
    EXPECT_EQ(GameUtils::getValueByFps(5), 10);
    EXPECT_EQ(GameUtils::getFpsRatioByMaxFps(), 0.5);
}

TEST(Repositories, ReadLenientlyAndKeepTheFirstEntryOfAnId) {
    const Simulation simulation({.embedded = {{"levels.xml", R"(<Levels>
        <level><id>Level_1</id><bgFarMove>2</bgFarMove><locationNum>many</locationNum><pursuerStep>0.25</pursuerStep>
            <modes><mode><id>ModeFly</id><enable>0</enable></mode><mode><id>ModeFly</id><enable>1</enable></mode></modes>
        </level>
        <level><id>Level_1</id><pursuerStep>9</pursuerStep></level></Levels>)"}}});
    LevelsRepository& levels = LevelsRepository::getInstance();
    levels.init();

    const LevelModel level = levels.getNewLevelModelById("Level_1");
    // Any number but 0 switches a flag on, here 2, and a missing one leaves it off.
    EXPECT_TRUE(level.needFarMove && !level.needNearMove);
    // ModeFly is listed with 0 and again with 1, and comes out enabled; the first entry decides
    // for levels, but not here. A mode that is not listed is off.
    EXPECT_TRUE(level.isModeEnabled(ModeId::Fly) && !level.isModeEnabled(ModeId::Borov));
    // A word in place of a whole number reads as 0, while a missing time below becomes NaN, which
    // has to be tested with isnan because it equals nothing.
    EXPECT_EQ(level.locationNum, 0);
    EXPECT_EQ(level.pursuerStep, 0.25);
    EXPECT_TRUE(std::isnan(level.timeOutPursuer));

    levels.clear();
    // An unknown id gives a default model and no error, and maxLevel does not go below 1 even when
    // nothing is loaded.
    EXPECT_EQ(levels.getNewLevelModelById("Level_1").id, "");
    EXPECT_EQ(levels.maxLevel(), 1);
}

TEST(Repositories, ReadTheGamesOwnFiles) {
    const Simulation simulation({.embedded = embeddedFiles()});
    LevelsRepository::getInstance().init();
    UnitsRepository::getInstance().init();

    const LevelModel survive = LevelsRepository::getInstance().getNewLevelModelById("Level_0");
    EXPECT_EQ(std::tuple(survive.locationNum, survive.timeToStartPursuer, survive.pursuerStep), std::tuple(3, 8, 0.3));
    const UnitModel hero = UnitsRepository::getInstance().getNewUnitsModelById("UnitHero");
    EXPECT_EQ(std::tuple(hero.team, hero.mode, hero.controlBy), std::tuple(1, UnitMode::Hold, ControlBy::User));
    const ModesModel strike = ModesRepository::getInstance().getNewModelById(ModeId::Strike);
    // The frame counts in the tests of the strike rest on these times: 0.6 seconds of work are 36
    // frames.
    EXPECT_EQ(std::tuple(strike.callDown, strike.workTime, strike.delayStart), std::tuple(13.64, 0.6, 0.14));
    EXPECT_TRUE(strike.needUpdInterface && !strike.canSwitch);
}

} // namespace

} // namespace scurrabel
