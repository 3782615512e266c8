/*
 * Checks how many game frames FramePacer asks for at each wake of a display, at steady rates and
 * after long gaps.
 */
#include "host/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scurrabel {
namespace {

TEST(FramePacer, KeepsTheRateEvenlyOnAnyDisplay) {
    for (const double rate : {60.0, 30.0}) {
        for (const double refresh : {30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
            FramePacer pacer;
            int frames = 0, uneven = 0;
            // Covers 20 seconds of wakes, each up to 2 ms early or late. At a rate of 60 that must
            // give 1200 frames, within 3.
            for (int wake = 0; wake < refresh * 20; ++wake) {
                const double jitter = 2 * std::sin(wake * 1.7);
                const int due = pacer.framesDue(wake * 1000 / refresh + jitter, rate);
                frames += due;
                uneven += due != 1;
            }
            EXPECT_NEAR(frames, rate * 20, 3) << rate << " on " << refresh;
            if (std::abs(refresh - rate) < 1) {
                EXPECT_LE(uneven, 3) << rate << " on " << refresh;
            }
        }
    }
}

TEST(FramePacer, DoesNotRaceAfterAStallOrAPause) {
    FramePacer pacer;
    pacer.framesDue(0, 60);
    // Five seconds at 60 would be 300 frames, but the stall is not caught up.
    EXPECT_EQ(pacer.framesDue(5000, 60), 1);
    // A rate of 0 is a pause: no frame is due and there is no next time.
    EXPECT_EQ(pacer.framesDue(5005, 0), 0);
    EXPECT_FALSE(pacer.timeToNext(5005));
    EXPECT_EQ(pacer.framesDue(5060, 60), 1);
}

} // namespace
} // namespace scurrabel
