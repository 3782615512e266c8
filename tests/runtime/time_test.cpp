/*
 * Runs tweens, timers, delayed calls, loads and sound channels on simulated frames, 60 to the
 * second, so that their timing can be checked exactly. The fixture gives each test a fresh
 * simulation and a quad whose properties are animated or which owns the listeners. Nothing moves
 * until simulation.frames is called, so the checks fall between known frames. The easing curves
 * are tested on their own, without a simulation.
 */
#include "display/quad.h"
#include "host/headless/simulation.h"
#include "runtime/runtime.h"
#include "runtime/sound.h"
#include "runtime/timer.h"
#include "runtime/tweens.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

class Time : public testing::Test {
protected:
    // Declared before the quad, so it is destroyed after it.
    Simulation simulation;
    std::shared_ptr<Quad> quad = make<Quad>(10, 10);
};

TEST_F(Time, ATweenWaitsRunsPausesAndCompletesOnce) {
    int completions = 0;
    tweens().add(*quad, {{&quad->x, 120}},
                 {.time = 10, .delay = 5, .easing = Easing::Linear, .onComplete = [&] { ++completions; }});
    tweens().add(*quad, {{&quad->y, 60}}, {.time = 1, .easing = Easing::Linear, .unit = TweenOptions::Unit::Seconds});
    simulation.frames(4);
    // Set during the delay: the tween takes its starting value when it begins to move. After 5 of
    // its 10 frames it is half way from 20 to 120, at 70, while y has done 10 of 60 frames.
    quad->x = 20;
    simulation.frames(6);
    EXPECT_DOUBLE_EQ(quad->x, 70);
    EXPECT_NEAR(quad->y, 10, 1e-9);

    tweens().pauseAll();
    // Paused frames do not count: 10 frames have passed before them, and the tween is due after 5
    // + 10 = 15.
    simulation.frames(20);
    tweens().resumeAll();
    simulation.frames(4);
    EXPECT_EQ(completions, 0);
    simulation.frames(1);
    EXPECT_EQ(completions, 1);
    simulation.frames(60);
    EXPECT_EQ(quad->position(), (Point{120, 60}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Time, ANewTweenTakesAPropertyOnlyFromTweensThatOverlapIt) {
    tweens().add(*quad, {{&quad->x, 100}, {&quad->y, 100}}, {.time = 10, .easing = Easing::Linear});
    // Overlaps the first tween, so it takes x from it but leaves y alone.
    tweens().add(*quad, {{&quad->x, -10}}, {.time = 2});
    // Starts when the first tween ends, so y still reaches 100 before it turns back to 0.
    tweens().add(*quad, {{&quad->y, 0}}, {.time = 5, .delay = 10});
    simulation.frames(10);
    EXPECT_EQ(quad->position(), (Point{-10, 100}));
    simulation.frames(5);
    EXPECT_EQ(quad->y, 0);
}

TEST_F(Time, WhatOutlivesItsTargetDoesNothing) {
    const auto disposed = make<Quad>(10, 10);
    // The braces hold copies of the pointers that go when the loop ends, so the reset below really
    // destroys the quad.
    for (const auto& target : {quad, disposed}) {
        tweens().add(*target, {{&target->x, 100}}, {.time = 5, .onComplete = [] { ADD_FAILURE(); }});
        runtime().after(*target, 50, [] { ADD_FAILURE(); });
        runtime().load(*target, {"https://games.example/list"}, [](const UrlReply&) { ADD_FAILURE(); });
    }
    quad.reset();
    disposed->dispose();
    // Ten frames are about 167 milliseconds, enough for the tween of 5 frames and the call after
    // 50 milliseconds to have come due.
    simulation.frames(10);
    EXPECT_EQ(disposed->x, 0);
}

TEST(Easing, EveryCurveRunsFromStartToEndWithoutAJump) {
    // The loop stops at OutElastic, so a curve listed after it would not be covered.
    for (int kind = 0; kind <= static_cast<int>(Easing::OutElastic); ++kind) {
        double before = 0;
        for (int step = 1; step <= 1000; ++step) {
            const double now = ease(static_cast<Easing>(kind), step / 1000.0);
            // In a thousandth of the time a curve may move by at most 0.02, which lets steep
            // curves pass but catches a jump.
            ASSERT_NEAR(now, before, 0.02) << "easing " << kind << " at " << step;
            before = now;
        }
        EXPECT_EQ(before, 1);
    }
    EXPECT_LT(ease(Easing::InBack, 0.3), 0);
    EXPECT_GT(ease(Easing::OutBack, 0.7), 1);
}

TEST_F(Time, ATimerKeepsItsRateAndMayStopItself) {
    int calls = 0;
    Timer timer(1000.0 / 30, [&] {
        // Stops the timer from inside its own callback. Sixty frames are one second and give 30
        // calls, so the fortieth falls within the second batch.
        if (++calls == 40)
            timer.stop();
    });
    timer.start();
    simulation.frames(60);
    EXPECT_EQ(calls, 30);
    simulation.frames(60);
    EXPECT_EQ(calls, 40);
    EXPECT_FALSE(runtime().idleTime());
}

TEST_F(Time, AChannelCompletesAfterItsLoopsUnlessItIsStopped) {
    const Sound sound("Beep", simulation.host.audio().load("Beep", simulatedSoundFile(600)));
    // Starts 100 milliseconds into a sound of 600. One pass would end after 30 frames; with two,
    // the completion has to fall between frames 59 and 69.
    const auto looped = sound.play(100, 2);
    const auto stopped = sound.play();
    int completions = 0;
    for (const auto& channel : {looped, stopped})
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, *quad, [&] { ++completions; });
    simulation.frames(15);
    // Stopped after 15 frames, or 250 milliseconds, where its position stays. Left alone it would
    // have ended by frame 36 and raised the count.
    stopped->stop();
    simulation.frames(44);
    EXPECT_NEAR(stopped->position(), 250, 1e-6);
    EXPECT_EQ(completions, 0);
    simulation.frames(10);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace scurrabel
