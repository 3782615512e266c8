/*
 * Plays short courses frame by frame and checks how the hero jumps, falls, drops and is carried.
 * Each test builds its own TestRun from a layout, sends taps, keys or touches, lets frames pass
 * and then reads the hero, the sounds heard or the result. Height is read from the hero's y, which
 * grows downwards, so a higher place is onFloor minus something. followJump turns one jump into a
 * peak for the first test, while the others wait for a state or a fixed number of frames.
 */
#include "support/test_run.h"
#include "world/view/level_elements/platforms/platform.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

struct Peak {
    int ticks = 0;
    double height = 0;
};

/// Follows a jump that starts on the next frame.
Peak followJump(TestRun& run) {
    // Height is measured from where this frame leaves the hero, and tick 1 is the frame after it.
    // If isGravity is not set by then, the loop is skipped and the peak stays at 0.
    run.frames(1);
    const double takeOff = run.hero().y;
    Peak peak;
    // The limit of 200 ends the loop even for a hero who never lands.
    for (int tick = 1; run.hero().isGravity && tick < 200; ++tick) {
        run.frames(1);
        if (takeOff - run.hero().y > peak.height)
            peak = {tick, takeOff - run.hero().y};
    }
    return peak;
}

TEST(HeroMovement, JumpsAndSpringsAsHighAtBothRates) {
    // The slow device takes about half the ticks, 9 for 17 and 15 for 29, yet must reach the same
    // 129 and 360.
    const struct {
        const char* device;
        int jumpTicks, springTicks;
    } rates[] = {{"ios", 17, 29}, {"ios-slow", 9, 15}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.device);
        TestRun run(onDevice(rate.device, flatCourse({{"SimpleElementSpring", 1700, 606}})));
        EXPECT_EQ(run.hero().y, onFloor);

        run.click();
        const Peak jump = followJump(run);
        EXPECT_EQ(jump.ticks, rate.jumpTicks);
        EXPECT_NEAR(jump.height, 129, 1);
        EXPECT_EQ(run.hero().y, onFloor);

        ASSERT_TRUE(run.until([&] { return run.timesHeard(Sfx::Spring) > 0; }));
        const Peak spring = followJump(run);
        EXPECT_EQ(spring.ticks, rate.springTicks);
        EXPECT_NEAR(spring.height, 360, 1);
    }
}

TEST(HeroMovement, EveryKindOfTapJumpsOnce) {
    TestRun run(flatCourse());
    const std::function<void()> taps[] = {
        [&] { run.click(); },
        [&] { run.swipe(-40); },
        [&] { run.stroke(KeyboardEvent::UP); },
        [&] {
            // The key is held for ten frames, and letting it go must not count as a second jump.
            run.key(KeyboardEvent::UP, true);
            run.frames(10);
            run.key(KeyboardEvent::UP, false);
        },
    };
    int jumps = 0;
    for (const auto& tap : taps) {
        tap();
        run.frames(10);
        EXPECT_LT(run.hero().y, onFloor - 80);
        EXPECT_EQ(run.timesHeard(Sfx::Jump), ++jumps);
        // Together with the ten frames above this makes fifty, enough for the hero to land before
        // the next tap.
        run.frames(40);
    }
    run.key(KeyboardEvent::UP, false);
    run.frames(5);
    EXPECT_EQ(run.hero().y, onFloor) << "a release without a press is no tap";
}

TEST(HeroMovement, AHeldFingerJumpsAndThenKeepsTheParachuteOpen) {
    TestRun run(flatCourse());
    // On the hero itself, whose clip changes under the finger.
    const Point finger = run.hero().position();
    run.touch(TouchPhase::Began, finger);
    // Still held, the finger becomes a jump after 6 frames, and the parachute opens 26 frames
    // later.
    EXPECT_EQ(run.framesUntil([&] { return run.hero().isGravity; }), 6);
    EXPECT_EQ(run.framesUntil([&] { return run.hero().isSlowFalling; }), 26);
    const double opened = run.hero().y;
    run.frames(10);
    // Under the parachute he sinks 1.5 px a frame, so ten frames make 15.
    EXPECT_DOUBLE_EQ(run.hero().y, opened + 15);
    EXPECT_EQ(run.hero().currentContentId, GameIDs::HERO_ANIMATION_PARASHUTE);

    run.touch(TouchPhase::Ended, finger);
    EXPECT_FALSE(run.hero().isSlowFalling);
    run.frames(30);
    EXPECT_EQ(run.hero().y, onFloor);
}

TEST(HeroMovement, APressDoesNotOutliveItsLevel) {
    TestRun run(flatCourse());
    run.key(KeyboardEvent::UP, true);
    // No frame passes between the press and the clearing, so a jump heard later could only come
    // from a press carried into the new level.
    appFacade().clearGame();
    run.leaveLevel();
    run.openLevel();
    run.frames(60);
    EXPECT_EQ(run.timesHeard(Sfx::Jump), 0);
}

TEST(HeroMovement, DropsThroughALedgeButNotThroughTheFloor) {
    TestRun run(flatCourse({{"Platform8FreeMiddle", 1000, 500}}));
    run.swipe(40);
    run.frames(5);
    EXPECT_EQ(run.hero().y, onFloor);

    const std::function<void()> drops[] = {[&] { run.swipe(40); }, [&] { run.stroke(KeyboardEvent::DOWN); }};
    run.runTo(1000);
    for (const auto& drop : drops) {
        run.click();
        run.frames(35);
        // The ledge is 120 above the floor, which a jump of 129 just clears.
        EXPECT_EQ(run.hero().y, onFloor - 120);
        drop();
        run.frames(35);
        EXPECT_EQ(run.hero().y, onFloor);
    }
    // The swipe on the bare floor must not be heard as a drop, so only the two from the ledge
    // count.
    EXPECT_EQ(run.timesHeard(Sfx::Drop), 2);
}

// Lifted before the hold, the finger closes the parachute; held on, it lets the drop go on.
TEST(HeroMovement, TheParachuteInADropNeverBringsTheHeroBackToTheLedge) {
    for (const int held : {8, 40}) {
        SCOPED_TRACE(held);
        TestRun run(flatCourse({{"Platform8FreeMiddle", 1000, 500}}));
        run.runTo(1000);
        run.click();
        run.frames(35);
        ASSERT_EQ(run.hero().y, onFloor - 120);
        double rise = 0;
        const auto follow = [&](int frames) {
            for (; frames > 0; --frames) {
                const double before = run.hero().y;
                run.frames(1);
                // A positive difference is a move upwards, so rise stays 0 as long as the hero
                // only sinks or stands.
                rise = std::max(rise, before - run.hero().y);
            }
        };
        run.stroke(KeyboardEvent::DOWN);
        follow(2);
        run.touch(TouchPhase::Began, TestRun::playfield);
        follow(held);
        // After 8 frames he still hangs under the parachute; after 40 he has landed, which ends it
        // though the finger is down.
        ASSERT_EQ(run.hero().isSlowFalling, held < 30);
        run.touch(TouchPhase::Ended, TestRun::playfield);
        follow(40);
        EXPECT_EQ(rise, 0);
        EXPECT_EQ(run.hero().y, onFloor);
    }
}

TEST(HeroMovement, ARopeCarriesTheHeroOverAGap) {
    // The gap is 360 px wide. A jump lasts under 50 frames, at 5 px a frame less than 250 px, so
    // without the rope he falls in.
    const Layout banks = floorBetween(0, 1280) + floorBetween(1640, 3 * sectorPitch);
    for (const bool hasRope : {true, false}) {
        TestRun run(course(hasRope ? banks + Layout{{"SimpleElementRope", 1320, 200}} : banks));
        run.runTo(1280);
        run.click();
        EXPECT_EQ(run.until([&] { return run.hero().isOnRope(); }, 40), hasRope);
        EXPECT_EQ(run.result(), hasRope ? "complete" : "lost");
        EXPECT_EQ(run.timesHeard(Sfx::Rope), hasRope);
    }
}

TEST(HeroMovement, AFallingPlatformSinksBehindTheHeroAsFastWithClones) {
    for (const Layout& extra : {Layout{}, Layout{{"SimpleElementClone", 900, 580}}}) {
        TestRun run(
            course(floorBetween(0, 1536) + Layout{{"PlatformFalling", 1536, 620}} + floorBetween(1664, 4000) + extra));
        run.runTo(1600);
        // Kept in a local, so that the later checks stay with this platform whatever the hero
        // stands on next.
        const auto platform = run.hero().lastStayPlatform;
        ASSERT_EQ(platform->className, "PlatformFalling");
        EXPECT_EQ(run.clones(), extra.empty() ? 0 : 3);
        ASSERT_TRUE(run.until([&] { return platform->y > 620; }, 20));
        run.frames(2);
        // The wait above ends on the first step down, and two more frames make three steps of 7.
        // Three clones must not make it sink faster.
        EXPECT_EQ(platform->y, 620 + 3 * 7);
        run.frames(10);
        EXPECT_TRUE(platform->disposed());
        EXPECT_EQ(run.hero().y, onFloor);
    }
}

} // namespace
} // namespace scurrabel
