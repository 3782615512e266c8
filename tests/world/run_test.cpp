/*
 * Plays whole runs to their end and checks that each is won or lost once, whatever happens on the
 * way. Some tests follow one part of a run, such as the order of sectors, the backgrounds or the
 * pursuer. Others repeat a level many times in one TestRun, calling openLevel after each result.
 * The last ones build courses and input from a seeded generator, so a failing seed can be played
 * again. In several tests the condition given to until does work of its own, recording or acting
 * each time it is asked.
 */
#include "support/test_run.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace scurrabel {
namespace {

int resultsReported(TestRun& run) {
    // The log covers all levels of the TestRun, so the sum grows by one with each finished run.
    return run.host.timesLogged("Game over") + run.host.timesLogged("Level completed");
}

WorldOptions chased(WorldOptions options, double step = 1) {
    // Replaces the whole set of rules, so one set earlier and not named here falls back to its
    // default.
    options.rules = {
        .location = 2, .timeToStartPursuer = 1, .timeOutPursuer = 1, .timeMovePursuer = 20, .pursuerStep = step};
    return options;
}

TEST(Run, GlidesToRestAndIsWonOnce) {
    for (const char* device : {"ios", "ios-slow"}) {
        TestRun run(onDevice(device, flatCourse({}, 2)));
        ASSERT_TRUE(run.until([&] { return run.levels().arrSectors().size() == 2; }));
        EXPECT_EQ(run.levels().arrSectors()[1]->x - run.levels().arrSectors()[0]->x, sectorPitch);
        ASSERT_TRUE(run.until([&] { return !run.engine().isLevelStarted; }));
        EXPECT_NEAR(run.levels().arrSectors().front()->x, -854, 10);
        // The screen is 1364 wide, so the hero has run out of it on the right.
        EXPECT_GT(run.hero().x, 1364 + 100);

        // A key pressed after the end must neither start the level again nor report a second
        // result.
        run.stroke(KeyboardEvent::UP);
        EXPECT_FALSE(run.engine().isLevelStarted);
        EXPECT_EQ(run.result(), "complete");
        EXPECT_EQ(resultsReported(run), 1);
    }
}

TEST(Run, TheSurviveRunDrawsEachSectorOnceAndSpeedsUp) {
    TestRun run({.sectors = std::vector(4, withFloor()), .mode = GameMode::Survive});
    std::vector<int> order;
    std::map<double, int> firstStepAt;
    const Sector* newest = nullptr;
    run.until(
        [&] {
            // exchange stores the newest sector and gives back the one before, so a number is
            // added only when the last sector has changed.
            if (const Sector* sector = run.levels().arrSectors().back().get(); std::exchange(newest, sector) != sector)
                order.push_back(sector->record->currentSectorNum);
            // emplace leaves an existing entry alone, so each speed keeps the first step at which
            // it was seen.
            firstStepAt.emplace(run.levels().speedLvlCurrent(), run.levels().steps());
            return run.levels().steps() > 900;
        },
        6000);

    // Halves are exact in a double and can serve as keys. A speed that was never reached would
    // read as 0 here and fail.
    EXPECT_EQ(firstStepAt[5.5], 400);
    EXPECT_EQ(firstStepAt[6], 600);
    EXPECT_EQ(firstStepAt[6.5], 900);
    EXPECT_EQ(order.front(), 1);
    // The first four draws are all different, so each of the four sectors comes once before one
    // returns.
    EXPECT_EQ(std::set(order.begin(), order.begin() + 4).size(), 4);
    // No sector follows itself, not even where one round of draws meets the next.
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
}

TEST(Run, TheBackgroundsAlwaysCoverTheScreen) {
    TestRun run({.mode = GameMode::Survive});
    for (int second = 0; second < 40; ++second) {
        run.frames(60);
        for (const Layer layer : {Layer::BgNear, Layer::BgFar}) {
            const Rect covered = run.root().layer(layer)->bounds();
            // The upper limit of 4096 is two pictures of 2048, so copies that have scrolled away
            // must not pile up.
            ASSERT_TRUE(covered.x <= 0 && covered.right() >= 1364 && covered.width <= 4096) << second;
        }
    }
}

// At the default speed, 5 px a tick: the near layer goes at half of it, the far one at a quarter.
TEST(Run, TheBackgroundsScrollBehindTheLevelAtTheirOwnPace) {
    struct Case {
        int location;
        bool moves;
        double farOverlap;
    };
    for (const Case& c : {Case{1, true, 1}, Case{2, true, 20}, Case{3, true, 0}, Case{2, false, 0}}) {
        SCOPED_TRACE(c.location);
        WorldOptions options;
        options.rules.location = c.location;
        options.rules.backgroundsMove = c.moves;
        TestRun run(options);
        // The shift of one frame is compared below, so the level must already be running at its
        // full 5.
        ASSERT_TRUE(run.until([&] { return run.engine().isLevelStarted && run.levels().speedLvlCurrent() == 5; }));
        const auto places = [&](Layer layer) {
            std::vector<double> xs;
            for (const auto& copy : run.root().layer(layer)->children())
                xs.push_back(copy->x);
            return xs;
        };
        const std::vector<double> near = places(Layer::BgNear), far = places(Layer::BgFar);
        // Stops here on a wrong number of copies, because the second one is read below.
        ASSERT_EQ(near.size(), c.moves ? 2u : 1u);
        ASSERT_EQ(far.size(), near.size());
        if (!c.moves) {
            EXPECT_EQ(near[0], 0);
            EXPECT_EQ(far[0], 0);
        } else {
            // The near copies overlap by 6 px at every location, whereas the overlap of the far
            // ones depends on it.
            EXPECT_EQ(near[1] - near[0], 2048 - 4 - 2);
            EXPECT_EQ(far[1] - far[0], 2048 - c.farOverlap);
        }
        run.frames(1);
        // Half of 5 is 2.5 and a quarter is 1.25, both to the left.
        EXPECT_EQ(places(Layer::BgNear)[0] - near[0], c.moves ? -2.5 : 0);
        EXPECT_EQ(places(Layer::BgFar)[0] - far[0], c.moves ? -1.25 : 0);
    }
}

TEST(Run, ThePursuerWarnsAndThenCatches) {
    TestRun run(chased(flatCourse()));
    const auto gap = [&] { return run.hero().x - run.pursuer().x; };
    ASSERT_TRUE(run.until([&] { return run.timesHeard(Sfx::GhostWarning) > 0; }));
    EXPECT_NEAR(gap(), 315 - 5, 5);
    ASSERT_TRUE(run.until([&] { return run.timesHeard(Sfx::GhostCatch) > 0; }));
    EXPECT_NEAR(gap(), 290 - 5, 5);
    EXPECT_EQ(run.pursuer().content->currentFrame(), 3);

    // The catch is already decided, so a jump cannot save the hero, who is hit 15 frames later.
    run.click();
    EXPECT_EQ(run.framesUntil([&] { return run.hero().isHited; }), 15);
    // The level goes on for more than four seconds after the hit before it stops.
    EXPECT_GT(run.framesUntil([&] { return !run.engine().isLevelStarted; }), 4 * 60);
    EXPECT_EQ(run.result(), "lost");
    EXPECT_EQ(run.timesHeard(Sfx::GhostWarning), 1);
}

TEST(Run, AStrikeLeavesThePursuerBehind) {
    TestRun run(quickCharge(chased(flatCourse())));
    run.until([&] { return run.timesHeard(Sfx::GhostWarning) > 0; });
    run.startMode(ModeId::Strike);
    run.frames(90);
    EXPECT_LT(run.pursuer().x, -200);
}

TEST(Run, IsLostOnASpringAtTheFootOfABigStone) {
    TestRun run(flatCourse({{"PlatformBigStone", 1000, 448}, {"SimpleElementSpring", 980, 606}}));
    // Eleven take-off points, the last right at the spring. A spring throws 360 high and the stone
    // is only 172, but 20 px before it there is no room to rise.
    for (double takeOff = 780; takeOff <= 980; takeOff += 20) {
        run.runTo(takeOff);
        run.click();
        ASSERT_EQ(run.result(), "lost") << takeOff;
        run.openLevel();
    }
}

/// What is done at each of many moments of one run, where a mode meets the end of something else.
struct Meeting {
    const char* name;
    WorldOptions options;
    ModeId mode;
    double from, to;
    /// The form that follows the level, where the run has only one way to end.
    const char* ending = nullptr;
};

TEST(Run, EndsWhereverAModeMeetsSomethingElse) {
    const Layout cliff = floorBetween(0, 1024);
    const Meeting meetings[] = {
        {"a strike into the end glide", flatCourse({}, 1), ModeId::Strike, 700, 920, "complete"},
        {"a strike while drowning", course(cliff, 2), ModeId::Strike, 1100, 1200, "lost"},
        {"a flight while drowning", course(cliff, 2), ModeId::Fly, 1100, 1200, "lost"},
        {"a strike too late for a stone", flatCourse({{"PlatformBigStone", 1000, 448}}, 2), ModeId::Strike, 920, 990},
        {"a flight on a rope", flatCourse({{"SimpleElementRope", 1000, 330}}, 2), ModeId::Fly, 1000, 1200, "complete"},
        {"a catch in flight", chased(flatCourse({}, 2), 2), ModeId::Fly, 1000, 1100, "lost"},
        {"a catch in a crash",
         chased(flatCourse({{"SimpleElementTrolley", 800, 580}, {"PlatformSmallStone", 1180, 572}}, 2), 2),
         ModeId::Borov, 1150, 1200, "lost"},
    };
    for (const Meeting& meeting : meetings) {
        TestRun run(quickCharge(meeting.options));
        // Each place is a run of its own, both ends included: 700 to 920 makes 23 runs.
        for (double place = meeting.from; place <= meeting.to; place += 10) {
            run.runTo(place);
            run.stroke(meeting.mode == ModeId::Strike ? '1' : meeting.mode == ModeId::Borov ? '2' : '3');
            const std::string ending = run.result();
            // The level's own form still on top would mean that the run is stuck.
            ASSERT_NE(ending, "level") << meeting.name << " at " << place;
            if (meeting.ending) {
                ASSERT_EQ(ending, meeting.ending) << meeting.name << " at " << place;
            }
            run.openLevel();
        }
    }
}

/// Sectors strewn with every kind of element, with gaps in their floor.
WorldOptions randomCourse(std::mt19937& random) {
    // The number is how far above its line a piece is placed: a small stone on the floor stands at
    // 620 - 48 = 572.
    const std::pair<const char*, double> standing[] = {
        {"PlatformSmallStone", 48},       {"PlatformBigStone", 172},       {"UnitRockBall", 80},
        {"SimpleElementSpring", 14},      {"SimpleElementSmallBush", 20},  {"SimpleElementBox", 34},
        {"SimpleElementRope", 300},       {"SimpleElementBonusApple", 40}, {"SimpleElementBanan", 40},
        {"SimpleElementBonusMagnet", 40}, {"SimpleElementClone", 40},      {"SimpleElementTrolley", 40},
        {"SimpleElementGhost", 40}};
    // The first 640 px have a whole floor and nothing on it, so each run gets a start.
    Layout pieces = floorBetween(0, 640);
    const int sectors = 1 + static_cast<int>(random() % 3);
    for (double x = 640; x < sectors * sectorPitch; x += 128) {
        for (const double line : {140, 260, 380, 500, 620}) {
            if (random() % 12 >= (line == 620 ? 11 : 3))
                continue;
            const char* ground = line == 620 ? "PlatformFloorMiddle" : "PlatformFreeMiddle";
            pieces.push_back({random() % 6 == 0 ? "PlatformFalling" : ground, x, line});
            // The range is twice the 13 pieces, so about half of the platforms stay empty.
            if (const auto pick = random() % (2 * std::size(standing)); pick < std::size(standing))
                pieces.push_back({standing[pick].first, x, line - standing[pick].second});
        }
    }
    const WorldOptions options = quickCharge(course(pieces, sectors));
    // Each draw moves the generator on, so adding or reordering one changes the course and the
    // input of every seed.
    return random() % 3 == 0 ? chased(options, 0.7) : options;
}

void actAtRandom(TestRun& run, std::mt19937& random) {
    // Eight values in a hundred do something. Presses and releases are drawn apart, so a finger
    // may stay down for long or be lifted without a press.
    switch (random() % 100) {
    case 0:
    case 1: run.click(); break;
    case 2: run.swipe(40); break;
    case 3: run.touch(TouchPhase::Began, TestRun::playfield); break;
    case 4: run.touch(TouchPhase::Ended, TestRun::playfield); break;
    case 5: run.key(KeyboardEvent::UP, random() % 2 == 0); break;
    case 6: run.stroke(KeyboardEvent::DOWN); break;
    case 7: run.stroke('1' + static_cast<int>(random() % 3)); break;
    default: break;
    }
}

/// Plays one course several times, and gives every place that a unit was in.
std::vector<Point> playAtRandom(unsigned seed, int runs) {
    // One generator builds the course and then plays it. Its numbers are used with a plain
    // remainder, as the standard fixes the output of mt19937 but not that of its distributions.
    std::mt19937 random(seed);
    WorldOptions options = onDevice(seed % 2 == 0 ? "ios" : "ios-slow", randomCourse(random));
    // The game's own random choices follow the same seed.
    options.seed = seed;
    TestRun run(options);
    std::vector<Point> places;
    for (int played = 1; played <= runs; ++played) {
        const bool hasEnded = run.until(
            [&] {
                // Acts before looking at the form, so input also falls into the frames around the
                // end of a level.
                actAtRandom(run, random);
                for (const auto& unit : StorageObjects::getInstance().arrUnits.walk())
                    places.push_back(unit->position());
                return run.topForm() != "level";
            },
            3000);
        // ASSERT cannot be used in a function that returns a value, so the loop is left by hand
        // below.
        EXPECT_TRUE(hasEnded) << "seed " << seed << ", run " << played;
        // The count is a running total: after the third run there must be exactly three results.
        EXPECT_EQ(resultsReported(run), played) << "seed " << seed;
        if (!hasEnded)
            break;
        run.openLevel();
    }
    return places;
}

/// SCURRABEL_RANDOM_COURSES sets the number of courses, for a longer search.
TEST(Run, RandomInputAlwaysEndsInOneResult) {
    const char* asked = std::getenv("SCURRABEL_RANDOM_COURSES");
    // atoi gives 0 for text that does not start with a number, and then no course is played.
    const int courses = asked ? std::atoi(asked) : 8;
    for (int seed = 1; seed <= courses; ++seed)
        for (const Point place : playAtRandom(seed, 25))
            ASSERT_TRUE(std::isfinite(place.x) && std::isfinite(place.y)) << "seed " << seed;
}

TEST(Run, TheSameSeedAndInputGiveTheSameRun) {
    // Compares every place exactly, without a margin. State left over from the first world would
    // show as a difference in the second.
    EXPECT_TRUE(playAtRandom(2, 3) == playAtRandom(2, 3));
}

} // namespace
} // namespace scurrabel
