/*
 * Checks the timed modes, their buttons and the help clouds by playing courses and counting
 * frames. A test waits until a mode is ready or picks it up on the way, starts it, and follows
 * currMode until it returns to None. Durations are written as seconds times 60 because one frame
 * is a sixtieth of a second. The hero can be replaced by another unit, so isIn and the tests ask
 * TestRun for him anew each time. The clouds are looked up by class name in the interface layer.
 */
#include "support/test_run.h"
#include "world/model/global_settings.h"
#include "world/view/additional/icon.h"
#include "world/view/play_interface/play_interface_mode.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

bool isIn(ModeId mode) {
    return TestRun::hero().currMode == mode;
}

TEST(Modes, AButtonChargesWorksAndChargesAgain) {
    // Seven sectors, because one charge, the mode and a second charge take 13.64 + 6.82 + 13.64
    // seconds, about 34 in all.
    WorldOptions options = flatCourse({}, 7);
    options.rules.fly = false;
    TestRun run(options);
    const Point button = run.widget("PlayInterfaceModeBorov")->bounds().centre();
    run.tap(button);
    EXPECT_TRUE(isIn(ModeId::None));
    // The button takes the tap even while it is not charged, so the hero must not jump.
    EXPECT_EQ(run.timesHeard(Sfx::Jump), 0);

    ASSERT_TRUE(run.until([&] { return run.engine().isModeReady(ModeId::Borov); }));
    run.stroke('3');
    EXPECT_TRUE(isIn(ModeId::None)) << "the level does not enable it";
    // The mode starts on the press itself, and the finger stays down throughout without shortening
    // or restarting it.
    run.touch(TouchPhase::Began, button);
    // 6.82 seconds are 409 frames.
    EXPECT_NEAR(run.framesUntil([] { return !isIn(ModeId::Borov); }), 6.82 * 60, 2);
    EXPECT_EQ(run.timesHeard(Sfx::LastHeartbeat), 1);
    // The dial rounds each of its frames up to whole ticks, and is done on reaching the last one.
    EXPECT_NEAR(run.framesUntil([&] { return run.engine().isModeReady(ModeId::Borov); }), 13.64 * 60, 36);
}

TEST(Modes, EveryButtonGoesOutWhenTheLevelBeginsToFinish) {
    WorldOptions options = quickCharge(flatCourse({}, 1));
    options.rules.fly = false;
    TestRun run(options);
    // Checks that the picture agrees with the state, frame 0 for enabled and 1 for not, before
    // giving the state. The cast to a reference throws if the first child is not an Icon.
    const auto isLit = [&](ModeId mode) {
        PlayInterfaceMode& button = *run.widget(modeWidgetName(mode))->asModeButton();
        const int iconFrame = dynamic_cast<Icon&>(button.container->getChildAt(0)).content->currentFrame();
        EXPECT_EQ(iconFrame, button.enabled() ? 0 : 1);
        return button.enabled();
    };
    EXPECT_FALSE(isLit(ModeId::Fly));
    ASSERT_TRUE(run.until([&] { return run.engine().isModeReady(ModeId::Borov); }));
    EXPECT_TRUE(isLit(ModeId::Borov));
    // Even with a quick charge, a mode that the rules switch off does not become ready.
    EXPECT_FALSE(run.engine().isModeReady(ModeId::Fly));

    ASSERT_TRUE(run.until([&] { return run.levels().isLevelCompleted(); }));
    run.frames(1);
    for (const ModeId mode : {ModeId::Strike, ModeId::Borov, ModeId::Fly}) {
        EXPECT_FALSE(isLit(mode));
        EXPECT_FALSE(run.engine().isModeReady(mode));
    }
    run.stroke('2');
    EXPECT_TRUE(isIn(ModeId::None));
}

TEST(Modes, TheStrikeHopsDashesAndComesBack) {
    TestRun run(quickCharge(flatCourse({{"PlatformBigStone", 1500, 448}})));
    run.runTo(1100);
    run.startMode(ModeId::Strike);
    // Also stops if the hero shows anything but the conversion, so that a broken hop gives a wrong
    // count instead of a long wait.
    const auto hopEnds = [] {
        return isIn(ModeId::Strike) || TestRun::hero().currentContentId != GameIDs::HERO_ANIMATION_CONV_STRIKE;
    };
    EXPECT_EQ(run.framesUntil(hopEnds), 10);
    ASSERT_TRUE(isIn(ModeId::Strike)) << "the hop shows the conversion until the strike begins";
    EXPECT_LT(run.hero().y, onFloor);
    run.stroke('2');
    run.frames(35);
    EXPECT_TRUE(isIn(ModeId::Strike)) << "no mode replaces it";
    // The strike adds 0.8 a tick. The frame that began it and the 35 above make 36 steps, so the
    // speed is 33.8.
    EXPECT_NEAR(run.levels().speedLvlCurrent(), 5 + 36 * 0.8, 1e-9);
    EXPECT_NEAR(run.hero().x, 350 + 70, 2);

    // The strike works for 0.6 seconds, 36 frames, so it must be over almost at once.
    EXPECT_LE(run.framesUntil([] { return isIn(ModeId::None); }), 3);
    EXPECT_NEAR(run.framesUntil([&] { return !run.hero().isWasStrike; }), 60, 2);
    run.frames(60);
    EXPECT_EQ(run.levels().speedLvlCurrent(), 5);
    // Speed and place are both back to what they were before the strike, the hero at 350.
    EXPECT_NEAR(run.hero().x, 350, 1.5);
    EXPECT_EQ(run.timesHeard(Sfx::Smash), 1);
}

TEST(Modes, FlightGoesFromLineToLine) {
    TestRun run(quickCharge(flatCourse()));
    run.startMode(ModeId::Fly);
    // The lines are 120 apart. The first swipe up from the floor leads to 490, the fifth finds no
    // line above 130 and changes nothing, and the last goes down one.
    const std::pair<double, double> moves[] = {{-40, 490}, {-40, 370}, {-40, 250}, {-40, 130}, {-40, 130}, {40, 250}};
    for (const auto& [swipe, line] : moves) {
        run.swipe(swipe);
        run.frames(30);
        EXPECT_NEAR(run.hero().y, line, 10);
    }
    // Six moves of 30 frames have already used 180 of the 409.
    EXPECT_NEAR(run.framesUntil([] { return isIn(ModeId::None); }), 6.82 * 60 - 180, 2);
    run.frames(60);
    EXPECT_EQ(run.hero().y, onFloor);
}

TEST(Modes, AFlightThatBeginsInADropCanStillClimb) {
    TestRun run(quickCharge(flatCourse({{"Platform8FreeMiddle", 1000, 500}})));
    run.runTo(1000);
    run.click();
    run.frames(40);
    run.swipe(40);
    run.frames(2);
    // Makes sure that the flight really starts with the drop still going on, as the test would
    // prove nothing otherwise.
    ASSERT_TRUE(run.hero().isDownJump);
    run.startMode(ModeId::Fly);
    run.frames(30);
    run.swipe(-40);
    run.frames(30);
    EXPECT_NEAR(run.hero().y, 490, 10);
}

TEST(Modes, OneModeReplacesAnotherAndTheGhostsIconGoesWithIt) {
    TestRun run(quickCharge(flatCourse({{"SimpleElementGhost", 1000, 580}, {"SimpleElementGhost", 1600, 580}})));
    run.runTo(1100);
    EXPECT_TRUE(run.widget(GameIDs::PLAY_INTERFACE_MODE_GHOST));
    run.startMode(ModeId::Borov);
    EXPECT_TRUE(isIn(ModeId::Borov));
    // The icon must go at once, without waiting for the ghost's time to run out.
    EXPECT_FALSE(run.widget(GameIDs::PLAY_INTERFACE_MODE_GHOST));

    ASSERT_TRUE(run.until([] { return isIn(ModeId::Ghost); }, 200));
    // Being replaced is not the end of a mode, so neither change may play the closing sound.
    EXPECT_EQ(run.timesHeard(Sfx::ModeEnd), 0);
    // The second ghost gets its full 409 frames, whatever was left of the first.
    EXPECT_NEAR(run.framesUntil([] { return isIn(ModeId::None); }), 6.82 * 60, 2);
    EXPECT_FALSE(run.widget(GameIDs::PLAY_INTERFACE_MODE_GHOST));
}

TEST(Modes, TheGhostsIconGoesAtTheEndOfItsTimeThoughTheGhostHasDrowned) {
    const Layout ledge{{"Platform8FreeMiddle", 900, 260},
                       {"PlatformFreeMiddle", 1924, 260},
                       {"Platform8FreeMiddle", sectorPitch, 260}};
    const Layout pickUps{{"SimpleElementClone", 1000, 580}, {"SimpleElementGhost", 1100, 580}};
    // The floor is missing from 1400 to 2400, where the ghost drowns, while the high ledge runs on
    // over the gap.
    TestRun run(course(floorBetween(0, 1400) + floorBetween(2400, 3 * sectorPitch) + ledge + pickUps));
    const Unit* ghost = &run.hero();
    ASSERT_TRUE(run.until([&] { return run.widget(GameIDs::PLAY_INTERFACE_MODE_GHOST); }));
    const long caught = run.frame();
    // Another unit has become the hero, which is seen from the changed address.
    ASSERT_TRUE(run.until([&] { return &run.hero() != ghost; }, 200));
    EXPECT_TRUE(ghost->isDead);
    EXPECT_TRUE(run.widget(GameIDs::PLAY_INTERFACE_MODE_GHOST));
    ASSERT_TRUE(run.until([&] { return !run.widget(GameIDs::PLAY_INTERFACE_MODE_GHOST); }, 600));
    // The time runs from the catch, and the death in between neither cuts it short nor restarts
    // it.
    EXPECT_NEAR(run.frame() - caught, 6.82 * 60, 2);
}

TEST(Modes, AModeThatStartsDuringATrolleysCrashLeavesTheHeroAbleToFall) {
    TestRun run(quickCharge(course(floorBetween(0, 2000) +
                                   Layout{{"SimpleElementTrolley", 1000, 580}, {"PlatformSmallStone", 1500, 572}})));
    ASSERT_TRUE(run.until([&] { return run.hero().isCrashing; }));
    run.startMode(ModeId::Borov);
    run.frames(40);
    EXPECT_TRUE(isIn(ModeId::Borov));
    // The floor ends at 2000, so being lost shows that he can fall again; a hero held up by the
    // crash would pass over the gap.
    EXPECT_EQ(run.result(), "lost");
}

const AbstractGameObject* shownCloud(std::string_view className) {
    // Gives the first child of that class, or null if the layer has none.
    for (const auto& child : TestRun::root().layer(Layer::Interface)->children())
        if (const auto* view = dynamic_cast<const AbstractGameObject*>(child.get());
            view && view->className == className)
            return view;
    return nullptr;
}

bool showsCloud(std::string_view className) {
    return shownCloud(className) != nullptr;
}

// A phone shows the first picture of a cloud, which draws a finger; a computer the second.
TEST(Help, ACloudStaysUntilThePlayerHasDoneWhatItShows) {
    for (const auto& [device, picture] : {std::pair{"ios", 0}, std::pair{"browser", 1}}) {
        SCOPED_TRACE(device);
        TestRun run(onDevice(device, flatCourse({{"SimpleElementMarkerStart", 1000, 500, "marker_start_jumpUp"}})));
        const auto isShown = [] { return showsCloud("SimpleElementHelpJumpUp"); };
        ASSERT_TRUE(run.until(isShown));
        EXPECT_NEAR(run.place(), 1000, 10);
        const AbstractGameObject& cloud = *shownCloud("SimpleElementHelpJumpUp");
        EXPECT_EQ(cloud.content->currentFrame(), picture);
        const Stage& stage = GlobalSettings::glimmetStage();
        const Point aboveTheMiddle{stage.stageWidth / 2, stage.stageHeight / 2 - 100};
        EXPECT_EQ(cloud.position(), aboveTheMiddle);
        // A swipe down is not what this cloud shows, so it has to stay. Had it gone already, the
        // count below would be 0 and not about 36.
        run.swipe(40);
        run.frames(60);
        run.click();
        EXPECT_NEAR(run.framesUntil([&] { return !isShown(); }), 0.6 * 60, 2);
    }
}

TEST(Help, AModesCloudWaitsEightSecondsForItsButton) {
    // The button is ready at about 4400.
    for (const double marker : {1500, 2500}) {
        TestRun run(flatCourse({{"SimpleElementMarkerStart", marker, 500, "marker_start_ModeFly"}}, 4));
        run.runTo(4000);
        EXPECT_FALSE(showsCloud("SimpleElementHelpModeFly"));
        run.runTo(5000);
        // Eight seconds at 5 px a frame are 2400 px. The cloud of the marker at 1500 gives up at
        // about 3900, before the button is ready, while that of 2500 waits until about 4900 and
        // appears.
        EXPECT_EQ(showsCloud("SimpleElementHelpModeFly"), marker == 2500);
    }
}

} // namespace
} // namespace scurrabel
