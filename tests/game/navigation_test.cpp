/*
 * Walks through the game's forms by pressing their buttons and checks where each leads, how many
 * frames it takes and what plays meanwhile. The `AtBothRates` tests run once at 60 and once at 30
 * frames a second; their expected times go through `GameEngine::getNewFrames`, which halves a
 * count at the slow rate. Forms change behind a gate: the new form becomes the top one while the
 * gate still runs, so tests wait for the form to be ready before they press again.
 */
#include "game/shell.h"

#include "display/native_stage.h"
#include "framework/addons.h"

namespace scurrabel {
namespace {

class AtBothRates : public Shell, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { start(GetParam()); }

    /// The frames from the opening of one form to the gate that leads away from it.
    long framesShown(std::string_view name) {
        game->simulation().until([&] { return Driver::topForm() == name; });
        const long opened = game->simulation().frame();
        // The gate that brought the form may still be running when the form comes to the top.
        // Waiting here keeps it from being taken for the gate that leads away.
        game->until(name);
        game->simulation().until(Driver::gateRuns);
        return game->simulation().frame() - opened;
    }
};

INSTANTIATE_TEST_SUITE_P(Shell, AtBothRates, testing::Values("ios", "ios-slow"));

TEST_P(AtBothRates, EveryWayThereLeadsBack) {
    // The parameter is a `const char*`; through a `string_view` its text is compared and not its
    // address.
    EXPECT_EQ(nativeStage().frameRate, GetParam() == std::string_view("ios") ? 60 : 30);
    // Each step starts on the form where the one before ended, so the order matters. The same
    // `back_btn` leads from a level to `select_type` after mode 2, but to `select_level_1` after
    // mode 1.
    const std::pair<const char*, const char*> tour[] = {
        {"settings_btn", "settings"}, {"close_btn", "main_menu"},  {"settings_btn", "settings"},
        {"credits_btn", "credits"},   {"back_btn", "main_menu"},   {"play_btn", "intro"},
        {"back_btn", "main_menu"},    {"play_btn", "intro"},       {"next_btn", "select_type"},
        {"play_mode_2_btn", "level"}, {"back_btn", "select_type"}, {"play_mode_1_btn", "select_level_1"},
        {"marker0", "level"},         {"replay_btn", "level"},     {"back_btn", "select_level_1"},
        {"back_btn", "select_type"},  {"back_btn", "main_menu"}};
    for (const auto& [button, next] : tour) {
        SCOPED_TRACE(button);
        go(button, next);
        EXPECT_EQ(game->state()["music"]["name"],
                  next == std::string_view("level") ? "AssetGameMusic" : "AssetMenuMusic");
    }
    // Longer than the 690 frames of the intro, so a slide show left running would have opened its
    // next form by now.
    game->frames(1000);
    EXPECT_EQ(game->state()["forms"], nlohmann::json{"main_menu"}) << "no slide show goes on behind the scenes";
}

TEST_P(AtBothRates, FrameCountsFollowTheRateWithHalvesRoundedUp) {
    const bool slow = GetParam() == std::string_view("ios-slow");
    // At 30 frames a second 3 becomes 1.5 and so 2, and 25 becomes 12.5 and so 13.
    for (const auto& [frames, atThirty] : {std::pair{1, 1}, {3, 2}, {5, 3}, {25, 13}, {250, 125}})
        EXPECT_EQ(GameEngine::getNewFrames(frames), slow ? atThirty : frames) << frames;
}

TEST_P(AtBothRates, TheSlidesMoveOnByThemselves) {
    game->press("play_btn");
    EXPECT_EQ(framesShown("intro"), GameEngine::getNewFrames(690));
    game->until("select_type");

    // Level 23 is the last of the pack, so `continue_btn` leads to the outro instead of another
    // level.
    finish(0, 23, true, 5);
    game->press("continue_btn");
    EXPECT_EQ(framesShown("outro"), GameEngine::getNewFrames(490));
    game->until("main_menu");
}

TEST_P(AtBothRates, TheGatesSwapTheFormsOnlyAfterTheirWait) {
    // The blinds close in 40 frames and wait 3; the panel lands in 30 and waits one display frame.
    const struct {
        const char *button, *form;
        // At 60 frames a second the blinds take 40 + 3 = 43 frames, at 30 they take 20 + 2 = 22.
        // The panel's single frame is not converted: 30 + 1 = 31 and 15 + 1 = 16.
        long frames;
    } gates[] = {{"play_btn", "intro", GameEngine::getNewFrames(40) + GameEngine::getNewFrames(3)},
                 {"next_btn", "select_type", GameEngine::getNewFrames(40) + GameEngine::getNewFrames(3)},
                 {"play_mode_2_btn", "level", GameEngine::getNewFrames(30) + 1}};
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.form);
        game->press(gate.button);
        const long pressed = game->simulation().frame();
        game->simulation().until([&] { return Driver::topForm() == gate.form; });
        EXPECT_EQ(game->simulation().frame() - pressed, gate.frames);
        // The next button belongs to this form, so the test waits until it has arrived.
        arriveAt(gate.form);
    }
}

TEST_P(AtBothRates, TheResultFormsLeadOnAndBack) {
    const struct {
        unsigned pack;
        bool won;
        const char *button, *next;
        unsigned level;
    } cases[] = {{0, true, "continue_btn", "level", 1},       {0, true, "replay_btn", "level", 0},
                 {0, true, "back_btn", "select_level_1", 0},  {0, false, "replay_btn", "level", 0},
                 {0, false, "back_btn", "select_level_1", 0}, {1, false, "back_btn", "select_type", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        finish(each.pack, 0, each.won, 3);
        game->press(each.button);
        // The second press falls while the first is being carried out, and must neither open
        // another form nor move on by a further level.
        game->press(each.button);
        game->until(each.next);
        EXPECT_EQ(game->state()["forms"].size(), 1u);
        EXPECT_EQ(engine().current_level, each.level);
    }
}

TEST_F(Shell, ANarrowScreenCropsTheDesignAndAWideOneShowsItAll) {
    const struct {
        int width, height;
        // What is cut off at the left, in units of the design. A screen of 2048 x 1536 doubles the
        // design's 1364 x 768 to 2728 x 1536; 680 pixels do not fit, 340 on each side, which is
        // 170 units.
        double left;
    } screens[] = {{2048, 1536, 170}, {1024, 768, 170}, {1920, 1080, 0}, {2436, 1125, 0}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        DeviceInfo device = deviceProfile("ios").value();
        device.screenWidth = screen.width;
        device.screenHeight = screen.height;
        game.emplace(HeadlessOptions{.device = device});
        arriveAt("main_menu");
        EXPECT_NEAR(addons().left(), screen.left, 0.01);
        EXPECT_NEAR(addons().top(), 0, 0.01) << "the design's height always covers the screen's";
    }
}

TEST(Numbers, AreRoundedWithHalvesUpAndPaddedWithZeros) {
    // 2.5 tells the rounding apart from one to the nearest even number, which would give 02.
    // Padding fills up to two digits and leaves 123 as it is.
    const std::pair<double, const char*> cases[] = {{7, "07"}, {7.5, "08"}, {2.5, "03"}, {10, "10"}, {123, "123"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GameEngine::getNumberFormat(value), text) << value;
}

TEST_F(Shell, ASecondChoiceUnderTheGateDoesNotChangeThePack) {
    start();
    go("play_btn", "intro");
    go("next_btn", "select_type");
    game->press("play_mode_1_btn");
    // Pressed while the gate of the first choice runs, yet the form that opens is the first
    // choice's, and the pack stays with it.
    go("play_mode_2_btn", "select_level_1");
    EXPECT_EQ(engine().current_pack, GameEngine::companyPack);
}

TEST_F(Shell, SignalsOutOfTurnLeaveTheGameRunning) {
    start("ios-slow");
    EXPECT_EQ(game->run("activate")["fps"], 30);
    game->press("play_btn");
    // The 300 frames are far more than a gate needs. That it still runs afterwards shows that a
    // paused game stands still, and a second `deactivate` changes nothing.
    const auto paused = game->runScript("frames 5\ndeactivate\ndeactivate\nframes 300");
    EXPECT_EQ(paused["fps"], 0);
    EXPECT_EQ(paused["gate"], true);
    EXPECT_EQ(paused["music"]["volume"], 0);
    const auto resumed = game->runScript("activate\nuntil intro");
    EXPECT_EQ(resumed["fps"], 30);
    EXPECT_EQ(resumed["music"]["volume"], 0.45);
}

TEST_F(Shell, TheDriverRefusesWhatCannotBeDone) {
    // In turn: an unknown word, a missing, a negative and a surplus number, a form that does not
    // come in time, a button that is not there, a level past the last, an unknown kind of touch,
    // and a path below something that is no folder.
    start();
    for (const char* command : {"dance", "frames", "frames -1", "frames 1 2", "until lost 5", "press nothing",
                                "level 0 24", "touch hovered 1 1", "shot /dev/null/shot.png"})
        EXPECT_THROW(game->run(command), DriverError) << command;
}

} // namespace
} // namespace scurrabel
