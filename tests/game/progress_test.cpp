/*
 * Checks what the game remembers of results and settings, and how the forms show it. Each start
 * builds a new Driver on the fixture's same memory storage, so a second start in a test reads what
 * the first one saved. Other tests put malformed progress into that storage by hand before
 * starting, or play several runs and look at the map and the lost form after each.
 */
#include "game/shell.h"

#include "game/games/selectlevel/select_level_item.h"

namespace scurrabel {
namespace {

constexpr const char* progressFile = "com.kelmaris.scurrabel.json";

TEST_F(Shell, SettingsAndResultsSurviveARestart) {
    start();
    go("settings_btn", "settings");
    for (const char* control : {"language_btn", "m1", "m2", "star3"})
        game->press(control);
    EXPECT_EQ(form().getFormButtonByName("language_btn")->text(), "Українська");
    EXPECT_EQ(form().getFormTextFieldByName("txt_rate")->text(), "Оціни гру");
    EXPECT_EQ(form().getFormTextFieldByName("ver")->text(), "ver:1.0.4 (game_full)");
    // Fruit and time are kept separately, each at its best: 40 comes from the first run and 8000
    // from the second, with the fraction of 8000.7 dropped. The third run beats neither.
    finish(0, 0, true, 40, 9000.7);
    finish(0, 0, true, 30, 8000.7);
    finish(0, 0, true, 35, 8500);
    // A lost run in the first pack leaves no entry, so the 99 appears nowhere below. A lost run in
    // the second pack does count, with its 7 fruits and finish's default time of 1000.
    finish(0, 1, false, 99);
    finish(1, 0, false, 7);

    start();
    const auto state = game->state();
    EXPECT_EQ(state["language"], "UKR");
    EXPECT_EQ(state["music"]["volume"], 0);
    go("settings_btn", "settings");
    // The saved volume has to reach a voice that is really played, not just the reported state.
    EXPECT_EQ(host().audio().played.back()->transform.volume, 0);
    EXPECT_EQ(form().getFormMovieByName("star3")->currentFrame(), 1);
    EXPECT_EQ(form().getFormMovieByName("star4")->currentFrame(), 0);
    EXPECT_EQ(nlohmann::json::parse(storage->files[progressFile]),
              R"({"so_times": [[8000], [1000]], "so_frcust": [[40], [7]], "so_rating": 3})"_json);
    // The total adds the best count of each level: 40 + 7.
    EXPECT_EQ(engine().getTotalScore(), 47u);
}

TEST_F(Shell, ThePointerPreviewsARatingAndOnlyALiftedPressKeepsIt) {
    start();
    go("settings_btn", "settings");
    // Sends one touch to the centre of the named item and counts the lit stars. A lit star is on
    // frame 1 and an unlit one on frame 0, so the sum of the frames is the count.
    const auto starsAfter = [&](TouchPhase phase, const char* item) {
        game->simulation().touch(phase, form().formContainerAbove().getChildByName(item)->getBounds(nullptr).centre());
        int lit = 0;
        for (int number = 1; number <= 5; ++number)
            lit += form().getFormMovieByName("star" + std::to_string(number))->currentFrame();
        return lit;
    };
    EXPECT_EQ(starsAfter(TouchPhase::Moved, "star4"), 4);
    EXPECT_EQ(starsAfter(TouchPhase::Moved, "close_btn"), 0);
    EXPECT_EQ(starsAfter(TouchPhase::Began, "star2"), 2);
    // Once a press has begun, its star is fixed: moving to star4, and even lifting there, leaves
    // two stars. The rating stays 0 until the lift and then becomes 2.
    EXPECT_EQ(starsAfter(TouchPhase::Moved, "star4"), 2);
    EXPECT_EQ(engine().rating(), 0u);
    EXPECT_EQ(starsAfter(TouchPhase::Ended, "star4"), 2);
    EXPECT_EQ(engine().rating(), 2u);
}

TEST_F(Shell, AnEntryOfTheWrongShapeIsNoResultAndSpoilsNoOther) {
    // Good entries are mixed with bad ones to show that each is judged alone and keeps its index.
    // A whole pack may be bad too, such as the 3 and the object in second place.
    storage->files[progressFile] =
        R"({"so_times": [[5, "soon", null, {}, -1, 6], 3], "so_frcust": [[1e300, [2], 4], {"0": 1}], "so_rating": "many"})";
    start();
    std::string completed;
    for (unsigned level = 0; level < 8; ++level)
        completed += engine().isLevelComplete(0, level) ? 'x' : '.';
    // Just the times 5 and 6 count, at levels 0 and 5. Text, null, an object and -1 do not, and
    // levels 6 and 7 lie past the end of the list.
    EXPECT_EQ(completed, "x....x..");
    // Of the fruit counts, 1e300 and the nested list are dropped and 4 remains, although its level
    // has no valid time. The run that follows adds 9 to make 13.
    EXPECT_EQ(engine().getTotalScore(), 4u);
    EXPECT_EQ(engine().rating(), 0u);
    finish(1, 0, false, 9);
    EXPECT_EQ(engine().getTotalScore(), 13u);

    storage->files[progressFile] = R"({"so_times": "none", "so_frcust": {"a": []}, "so_rating": 77})";
    start();
    EXPECT_EQ(engine().getTotalScore(), 0u);
    // A number out of range is limited to the five stars, whereas the text "many" above gave 0.
    EXPECT_EQ(engine().rating(), 5u);
}

TEST_F(Shell, TheMapShowsStarsByTheBestCountAndStartsTheChosenLevel) {
    start();
    const std::vector<double> thresholds = engine().packs()[0].levels[0].stars;
    ASSERT_EQ(thresholds.size(), 3u);
    const auto status = [&](const char* marker) {
        return dynamic_cast<GameSelectLevelItem&>(*form().gameContainer().getChildByName(marker)).status();
    };
    // Reaching a threshold exactly earns its star. The run with 0 fruits still shows two stars,
    // because the map goes by the best count so far and not by the latest run.
    const std::pair<double, int> runs[] = {{thresholds[0] - 1, GameSelectLevelItem::STATUS_STARS_0},
                                           {thresholds[1], GameSelectLevelItem::STATUS_STARS_2},
                                           {0, GameSelectLevelItem::STATUS_STARS_2},
                                           {thresholds[2], GameSelectLevelItem::STATUS_STARS_3}};
    for (const auto& [fruits, shown] : runs) {
        finish(0, 0, true, fruits);
        go("back_btn", "select_level_1");
        EXPECT_EQ(status("marker0"), shown) << fruits;
        EXPECT_EQ(status("marker1"), GameSelectLevelItem::STATUS_NOT_PLAYED);
    }
    go("marker17", "level");
    EXPECT_EQ(engine().current_level, 17u);
}

TEST_F(Shell, TheLostFormShowsThePursuerAndMarksARecord) {
    start();
    finish(0, 8, false, 5);
    EXPECT_EQ(form().getFormMovieByName("enemy")->currentFrame(), 1);
    EXPECT_FALSE(form().getFormTextFieldByName("t1_2")->visible);

    // The text shows the best count from before the run, so the first 20 is shown against "0".
    // Falling short with 19 is no record, but equalling 20 is.
    const std::tuple<double, const char*, bool> runs[] = {{20, "0", true}, {19, "20", false}, {20, "20", true}};
    for (const auto& [fruits, best, record] : runs) {
        finish(1, 0, false, fruits);
        EXPECT_EQ(form().getFormMovieByName("enemy")->currentFrame(), 2);
        EXPECT_EQ(form().getFormTextFieldByName("t2_2")->text(), best);
        EXPECT_EQ(form().getFormImageByName("m")->alpha > 0, record);
    }
}

} // namespace
} // namespace scurrabel
