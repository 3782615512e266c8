/*
 * Lets a seeded monkey loose on the game for a number of frames and reads its report. One suite
 * expects no failure on any pairing of device and screen. The other test provokes two failures, to
 * show that the monkey notices lost progress and a screen it cannot leave.
 */
#include "monkey/monkey.h"
#include "runtime/text.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace scurrabel {
namespace {

using testing::HasSubstr;

class OnEveryProfile : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(OnEveryProfile, TheMonkeyBreaksNothing) {
    const auto [device, screen] = GetParam();
    Monkey monkey({.seed = 7, .frames = 6000, .device = device, .screen = screen});
    const MonkeyReport report = monkey.run();
    // An absent failure turns into empty text, so a mismatch prints the reason itself.
    EXPECT_EQ(report.failure.value_or(""), "") << "in frame " << report.failedFrame;
    EXPECT_GT(report.forms.size(), 2u) << "it should get beyond the menu";
}

INSTANTIATE_TEST_SUITE_P(Monkey, OnEveryProfile,
                         testing::Combine(testing::ValuesIn(Monkey::devices), testing::ValuesIn(Monkey::screens)),
                         [](const auto& info) {
                             std::string name = concat(std::get<0>(info.param), "_", std::get<1>(info.param));
                             // Test names may hold letters, digits and underscores, so the hyphens
                             // have to go.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(Monkey, ReportsALoweredBestAndAScreenThatHoldsIt) {
    constexpr const char* progress = "com.kelmaris.scurrabel.json";
    Monkey lowering({.seed = 3, .frames = 6000, .device = "android"});
    // The second number of the pair belongs to level 1, counted from 0, which is how the expected
    // message names it.
    lowering.storage().files[progress] = R"({"so_frcust": [[5, 9]], "so_times": [[1000]]})";
    int checks = 0;
    lowering.afterSaving = [&] {
        // The first call leaves the 9 in place; the second swaps in the 8, so the fall happens
        // while the run is under way.
        if (++checks == 2)
            lowering.storage().files[progress] = R"({"so_frcust": [[5, 8]], "so_times": [[1000]]})";
    };
    EXPECT_THAT(lowering.run().failure.value_or(""), HasSubstr("the fruit of level 1 of pack 0 fell from 9 to 8"));

    Monkey held({.seed = 3, .frames = 6000, .device = "android", .stuckSeconds = 0.5});
    const MonkeyReport report = held.run();
    EXPECT_THAT(report.failure.value_or(""), HasSubstr("could not be left in 0.5 seconds"));
    // At 60 frames a second, half a second is 30 frames, so the run must end long before its 6000.
    EXPECT_LT(report.failedFrame, 200);
}

} // namespace
} // namespace scurrabel
