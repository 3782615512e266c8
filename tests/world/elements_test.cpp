/*
 * Plays short courses and checks what pick-ups, obstacles, water, rolling stones and clones do to
 * the hero and to the run. A course is laid out by distance from the level's start, and the run is
 * then advanced to a distance or until a condition holds. Outcomes are read from the fruit count,
 * the widgets, the sounds heard since the gate opened and the form that follows the level. Frame
 * counts assume 60 frames a second, at which the hero's speed of 5 px a frame makes 300 px a
 * second.
 */
#include "support/test_run.h"
#include "world/view/play_interface/play_interface.h"
#include "world/view/ui/text_field_game.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

const Placed smallStone{"PlatformSmallStone", 1500, 572};
const Placed bigStone{"PlatformBigStone", 1500, 448};
const Placed rollingStone{"UnitRockBall", 2000, 540};

// At y 580, 40 px above the floor, a running hero takes it without jumping.
Placed pickUp(const char* className, double x = 1000) {
    return {className, x, 580};
}

TEST(Elements, FruitIsCountedAndShown) {
    TestRun run(flatCourse({pickUp("SimpleElementBonusApple"),
                            pickUp("SimpleElementBonusCarrot", 1100),
                            pickUp("SimpleElementBanan", 1200),
                            {"SimpleElementBonusApple", 1300, 400}}));
    run.runTo(1500);
    EXPECT_EQ(run.levels().fruits(), 32);
    const auto& counter = *run.widget(GameIDs::PLAY_INTERFACE_FRUITS)->getChildById("scoreTF");
    EXPECT_EQ(dynamic_cast<const TextField&>(counter).text(), " x 32");
    // The second apple, at y 400, hangs out of reach, so the apple's sound is heard once.
    for (const Sfx sound : {Sfx::Apple, Sfx::Carrot, Sfx::Banana})
        EXPECT_EQ(run.timesHeard(sound), 1);
    EXPECT_EQ(run.timesHeard(Sfx::Bonus), 0);
}

TEST(Elements, TheMagnetPullsWhatIsNearForTenSeconds) {
    TestRun run(flatCourse({pickUp("SimpleElementBonusMagnet"),
                            {"SimpleElementBonusApple", 1500, 440},
                            {"SimpleElementBonusApple", 1700, 400},
                            {"SimpleElementBonusApple", 4300, 440}}));
    ASSERT_TRUE(run.until([&] { return run.widget(GameIDs::PLAY_INTERFACE_MAGNET); }));
    // The warning begins 2.56 s before the end: 7.44 s, or about 446 frames, after the pick-up.
    // The 8 frames run next are therefore taken off the remaining 154 below.
    EXPECT_NEAR(run.framesUntil([&] { return run.timesHeard(Sfx::FirstHeartbeat) > 0; }), (10 - 2.56) * 60, 2);
    run.frames(8);
    EXPECT_DOUBLE_EQ(run.widget(GameIDs::PLAY_INTERFACE_MAGNET)->alpha, 0.1);
    EXPECT_NEAR(run.framesUntil([&] { return !run.widget(GameIDs::PLAY_INTERFACE_MAGNET); }), 2.56 * 60 - 8, 2);
    for (const Sfx beat : {Sfx::FirstHeartbeat, Sfx::SecondHeartbeat, Sfx::LastHeartbeat})
        EXPECT_EQ(run.timesHeard(beat), 1);
    run.runTo(4500);
    // The apple at y 440 comes within the magnet's pull and the one at 400 stays beyond it. In ten
    // seconds the hero covers 3000 px, from about 1000 to 4000, so the magnet has ended before the
    // apple at 4300.
    EXPECT_EQ(run.levels().fruits(), 1);
}

TEST(Elements, ASecondMagnetPutsOffTheIconsWarning) {
    // The hero runs 300 px a second, and the first magnet pulls the second one in from 200 px.
    TestRun run(flatCourse(
        {pickUp("SimpleElementBonusMagnet"), pickUp("SimpleElementBonusMagnet", 1000 + 6.2 * 300 + 200)}, 5));
    ASSERT_TRUE(run.until([&] { return run.timesHeard(Sfx::Bonus) == 1; }));
    EXPECT_NEAR(run.framesUntil([&] { return run.timesHeard(Sfx::Bonus) == 2; }), 6.2 * 60, 3);
    EXPECT_NEAR(run.framesUntil([&] { return run.timesHeard(Sfx::FirstHeartbeat) > 0; }), (10 - 2.56) * 60, 2);
    EXPECT_NEAR(run.framesUntil([&] { return !run.widget(GameIDs::PLAY_INTERFACE_MAGNET); }), 2.56 * 60, 2);
    // One beat of each kind shows that the first magnet's warning was called off and not merely
    // joined by the second's.
    for (const Sfx beat : {Sfx::FirstHeartbeat, Sfx::SecondHeartbeat, Sfx::LastHeartbeat})
        EXPECT_EQ(run.timesHeard(beat), 1);
}

TEST(Elements, BushesAndBoxesHoldTheHeroBackOnce) {
    const std::pair<Placed, Sfx> cases[] = {{{"SimpleElementSmallBush", 1000, 600}, Sfx::Bush},
                                            {{"SimpleElementBigBush", 1000, 560}, Sfx::Bush},
                                            {{"SimpleElementBox", 1000, 586}, Sfx::Box}};
    for (const auto& [piece, sound] : cases) {
        SCOPED_TRACE(piece.className);
        TestRun run(flatCourse({piece}));
        ASSERT_TRUE(run.until([&] { return run.levels().speedLvlCurrent() < 5; }, 200));
        run.frames(14);
        // The hero normally stays at x 350 while the course moves past. By now he has fallen back
        // 7.5 px, and by 1400 he has made it up again and the speed is back to 5.
        EXPECT_NEAR(run.hero().x, 350 - 7.5, 1.5);
        run.runTo(1400);
        EXPECT_NEAR(run.hero().x, 350, 1);
        EXPECT_EQ(run.levels().speedLvlCurrent(), 5);
        EXPECT_EQ(run.timesHeard(sound), 1);
    }
}

TEST(Elements, AWideElementIsFoundAtItsOwnHeight) {
    TestRun run(flatCourse({{"SimpleElementBonusApple", 900, 100}, {"SimpleElementBonusCarrot", 1500, 580}}));
    auto& carrot = *run.levels().arrSectors().front()->getChildByClassName("Carrot")->asLevelElement();
    run.runTo(900);
    // Changed while the hero is still 600 px short of the carrot, so that contact is judged by the
    // new size and height.
    carrot.widthMax = 200;
    carrot.heightMax = 100;
    carrot.y = 530;
    run.runTo(1800);
    EXPECT_EQ(run.timesHeard(Sfx::Carrot), 1);
}

TEST(Elements, WhatADangerDoesDependsOnWhatTheHeroCarries) {
    const struct {
        const char* bonus;
        const char* result;
        int smashes;
    } bonuses[] = {{"SimpleElementBonusApple", "lost", 0}, {"SimpleElementGhost", "complete", 1}};
    for (const Placed& danger : {smallStone, bigStone, rollingStone}) {
        for (const auto& expected : bonuses) {
            SCOPED_TRACE(danger.className + " with " + expected.bonus);
            TestRun run(flatCourse({pickUp(expected.bonus), danger}, 2));
            EXPECT_EQ(run.result(), expected.result);
            EXPECT_EQ(run.timesHeard(Sfx::Smash), expected.smashes);
            EXPECT_EQ(run.timesHeard(Sfx::KnockOut) > 0, expected.smashes == 0);
        }
    }
}

TEST(Elements, AJumpClearsASmallObstacleAndABigOneStopsTheLevel) {
    TestRun run(flatCourse({smallStone, {"PlatformBigStatue", 2500, 448}}));
    run.runTo(1420);
    // Both jumps start 80 px before the obstacle, so the different outcome comes from the obstacle
    // and not from the timing.
    run.click();
    run.runTo(2420);
    EXPECT_FALSE(run.hero().isHited);
    run.click();
    ASSERT_TRUE(run.until([&] { return run.hero().isHited; }, 40));
    EXPECT_EQ(run.levels().speedLvlCurrent(), 0);
    EXPECT_EQ(run.result(), "lost");
}

TEST(Elements, TheTrolleyTakesOneBlow) {
    for (const Placed& danger : {smallStone, rollingStone}) {
        SCOPED_TRACE(danger.className);
        TestRun run(flatCourse({pickUp("SimpleElementTrolley"), danger, {"PlatformSmallStatue", 3000, 572}}));
        ASSERT_TRUE(run.until([&] { return run.hero().isCrashing; }, 300));
        EXPECT_EQ(run.hero().currentContentId, GameIDs::HERO_ANIMATION_TROLLEY_CRASH);
        // The crash lasts 0.4 s, or 24 frames, after which the hero runs on without the trolley.
        EXPECT_NEAR(run.framesUntil([&] { return run.hero().currMode == ModeId::None; }), 0.4 * 60, 2);
        run.runTo(2900);
        EXPECT_FALSE(run.hero().isHited);
        // The statue at 3000 ends the run, because the trolley was used up on the first danger.
        EXPECT_EQ(run.result(), "lost");
    }
}

TEST(Elements, WaterSplashesUnlessAFloorIsNear) {
    // The piece's instance name decides whether there is a splash. The hero falls past the end of
    // the floor and loses in both cases.
    for (const std::string name : {"water", "fllor"}) {
        TestRun run(course(floorBetween(0, 1024) + Layout{{"PlatformWater", 1100, 690, name}}));
        EXPECT_EQ(run.result(), "lost");
        EXPECT_EQ(run.timesHeard(Sfx::Splash), name == "water");
    }
}

TEST(Elements, AStoneSplashesWhereItSinksAndLeavesTheGhostItsShield) {
    // The gap from 1536 to 1920 lies between the hero and the stone, so the stone rolls into it
    // before they meet.
    TestRun run(course(floorBetween(0, 1536) + floorBetween(1920, 4000) +
                       Layout{pickUp("SimpleElementGhost", 900), {"UnitRockBall", 2000, 540}}));
    const Sector& sector = *run.levels().arrSectors().front();
    const LevelElement& stone = *sector.getChildByClassName(UnitRockBall::NAME)->asLevelElement();
    run.runTo(1000);
    run.until([&] { return stone.animLe != nullptr; }, 100);
    ASSERT_TRUE(stone.animLe);
    // The splash and the stone have different parents, so both are converted to the same
    // coordinates first. The splash belongs 50 px to the left of the stone's x.
    EXPECT_NEAR(stone.animLe->x + stone.animLe->parent()->parent()->x, sector.x + stone.x - 50, 5);

    run.frames(10);
    const auto& shown = run.hero().parent()->children();
    // The shield is still shown, since a stone that sinks by itself does not use it up.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& child) {
        return dynamic_cast<const IViewObject&>(*child).className == "SimpleElementShield";
    }));
}

TEST(Elements, ClonesTakeOnlyFruit) {
    TestRun run(flatCourse({pickUp("SimpleElementClone"),
                            {"Platform8FreeMiddle", 900, 260},
                            {"SimpleElementBonusApple", 1500, 220},
                            {"SimpleElementBanan", 1600, 220},
                            pickUp("SimpleElementClone", 1700)}));
    run.runTo(1900);
    EXPECT_EQ(run.clones(), 3);
    // The fruit lies 40 px above the ledge, beyond the hero on the floor below. The 1 is the
    // apple's, so the banana beside it added nothing.
    EXPECT_EQ(run.levels().fruits(), 1);
}

TEST(Elements, ACloneTakesOverAndIsChasedInItsTurn) {
    const Layout ledge{pickUp("SimpleElementClone"),
                       {"Platform8FreeMiddle", 900, 260},
                       {"PlatformFreeMiddle", 1924, 260},
                       {"Platform8FreeMiddle", sectorPitch, 260}};
    const Layout floor = floorBetween(0, 3 * sectorPitch);
    // Three stones on an unbroken floor, and a hole from 1408 to 2400. The ledge runs from 900 to
    // 3069, so a clone up there passes over them all.
    const Layout deaths[] = {floor + Layout{smallStone}, floor + Layout{bigStone}, floor + Layout{rollingStone},
                             floorBetween(0, 1400) + floorBetween(2400, 3 * sectorPitch)};
    for (const Layout& death : deaths) {
        SCOPED_TRACE(death.back().className);
        TestRun run(course(death + ledge));
        run.runTo(2600);
        EXPECT_EQ(run.clones(), 0);
        // The ledge is at y 260, 360 px above the floor at 620: the hero is now the former clone,
        // which is why no clones are left to count.
        EXPECT_EQ(run.hero().y, onFloor - 360);
        const double pursuerY = run.pursuer().y;
        run.frames(1);
        // One frame is enough to see the pursuer move, now after the new hero.
        EXPECT_NE(run.pursuer().y, pursuerY);
        EXPECT_EQ(run.result(), "complete");
    }
}

TEST(Elements, AClonePickedUpInTheGlideRunsOutAsFastAsTheHero) {
    TestRun run(flatCourse({pickUp("SimpleElementClone", 1900), rollingStone}, 1));
    ASSERT_TRUE(run.until([&] { return run.clones() > 0; }));
    ASSERT_TRUE(run.levels().isLevelCompleted());
    ASSERT_TRUE(run.until([&] { return run.hero().isHited; }, 200));
    // No clone takes over in a finished level, so the run waits for the clones to run out or fall.
    EXPECT_GE(run.framesUntil([&] { return !run.engine().isLevelStarted; }, 3 * 60), 0);
    EXPECT_EQ(run.result(), "lost");
}

} // namespace
} // namespace scurrabel
