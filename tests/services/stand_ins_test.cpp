/*
 * Runs the program with the local services that stand in for game centre, rating and sharing, and
 * looks at what the player would see. Tests read the texts on the native stage and press buttons
 * by their label, so they go through the same dialogs and banners as a user. `start` can be called
 * repeatedly within a test: the storage survives it, which is how kept medals, scores and the
 * count of starts are checked. The last two tests replace the storage or the network to watch
 * failing saves and unwanted requests.
 */
#include "display/button.h"
#include "framework/extensions/game_center_module.h"
#include "framework/extensions/rate_box_module.h"
#include "framework/extensions/social_module.h"
#include "framework/localisation/localisation.h"
#include "framework/view/busy_sprite.h"
#include "host/services/banners.h"
#include "host/services/local_services.h"
#include "host/services/service_dialog.h"
#include "services/service_test.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

using testing::Contains;

class StandIns : public ServiceTest {
protected:
    StandIns() {
        // Runs at each start, so every new program gets the services anew, while `clipboard`
        // outlives them.
        addServices = [this] {
            addLocalServices({.setClipboard = [this](const std::string& text) { clipboard = text; }});
        };
    }

    static Texts shownTexts() {
        Texts texts;
        for (const TextField* field : allBelow<TextField>(nativeStage()))
            if (!field->text().empty())
                texts.push_back(field->text());
        return texts;
    }
    /// The close button is the one without a label.
    void choose(std::string_view label) {
        for (const Button* button : allBelow<Button>(nativeStage()))
            if (button->text() == label)
                return press(*button);
        FAIL() << "no button " << label;
    }
    /// How many starts it takes until a good rating opens the prompt.
    int startsUntilPrompt() {
        // The count goes up after each start, so a prompt on the third gives 3. Without a prompt
        // the loop ends at 10, which keeps a failing test from running for ever.
        int starts = 0;
        do {
            start();
            addons().ratebox().rate();
        } while (++starts < 10 && !ServiceDialog::current());
        return starts;
    }

    std::string clipboard;
};

TEST_F(StandIns, AMedalShowsItsBannerOnceAndIsKeptWithTheBestScore) {
    const std::string medal = "grp.com.kelmaris.scurrabel.medals.02";
    const std::string board = "grp.com.kelmaris.scurrabel.score.02";
    start();
    addons().gamecenter().takeAchievement(medal, 100);
    addons().gamecenter().submitScoreToLeaderBoard(board, 70, nullptr, true);
    // The lower score comes second and must not replace the 70 that the board shows at the end.
    addons().gamecenter().submitScoreToLeaderBoard(board, 50, nullptr, true);
    simulation->frames(60);
    EXPECT_THAT(shownTexts(), Contains("Oops"));
    // The banner lies over the game but takes no hits, so play goes on beneath it.
    EXPECT_FALSE(nativeStage().hitTest(nativeStage().getChildByName(Banners::boardName)->bounds().centre(), true));
    simulation->frames(300);
    EXPECT_THAT(shownTexts(), IsEmpty());

    // Same storage, new program: the medal is known to be won and brings no second banner.
    start();
    addons().gamecenter().takeAchievement(medal, 100);
    simulation->frames(60);
    EXPECT_THAT(shownTexts(), IsEmpty());
    addons().gamecenter().showAchievements();
    EXPECT_THAT(shownTexts(), Contains("Won").Times(1));
    choose("");
    // Closing the list must also take away any busy sprite on the GPU stage.
    EXPECT_THAT(allBelow<ZelkinBusySprite>(gpuStage()), IsEmpty());

    framework().localisation().setLanguage("UKR");
    addons().gamecenter().showLeaderBoard(board);
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Рекорди", "70"}));
}

TEST_F(StandIns, TheRatePromptComesOnTheThirdStartAndStaysAwayAfterAnAnswer) {
    EXPECT_EQ(startsUntilPrompt(), 3);
    EXPECT_THAT(shownTexts(), ElementsAre("Game Rating", "Like this game? Please rate it with 5 stars :)", "Rate Now",
                                          "Not now", "Don't Ask Again"));
    choose("Not now");
    // After an answer the same run does not ask again, even for another good rating.
    addons().ratebox().rate();
    EXPECT_FALSE(ServiceDialog::current());

    // "Not now" makes the wait longer: six further starts instead of three.
    EXPECT_EQ(startsUntilPrompt(), 6);
    choose("Rate Now");
    EXPECT_EQ(addons().getLocalStore("opened"), -1000);

    // A stored value that is no number counts as no starts at all, so the prompt is back on the
    // third.
    addons().setLocalStore("opened", "damaged");
    EXPECT_EQ(startsUntilPrompt(), 3);
    choose("Don't Ask Again");
    // The refusal is followed by one start, and the count stands one above the -1000 seen after
    // "Rate Now". It is far enough below zero to keep the prompt away.
    start();
    EXPECT_EQ(addons().getLocalStore("opened"), -999);
    // With `true` the prompt opens in spite of the refusal, and "Later" leaves the stored count as
    // it was.
    addons().ratebox().rate(true);
    choose("Later");
    EXPECT_EQ(addons().getLocalStore("opened"), -999);
}

TEST_F(StandIns, SharingFillsTheClipboardOnlyWhenAsked) {
    start();
    EXPECT_TRUE(addons().social().sendFacebookMessage("I scored '12'", "https://game.example/"));
    // Opening the dialog alone must leave the clipboard untouched.
    EXPECT_EQ(clipboard, "");
    choose("Copy");
    EXPECT_EQ(clipboard, "I scored '12' https://game.example/");
    // The dialog stays open after copying and needs its close button.
    choose("");
    EXPECT_FALSE(ServiceDialog::current());

    EXPECT_FALSE(addons().social().sendTwitterMessage(""));
    EXPECT_TRUE(addons().social().sendWieboMessage("second"));
    // The exact list also shows that the empty message before it left no dialog behind.
    EXPECT_THAT(shownTexts(), ElementsAre("Tell your friends", "second", "Copy"));
}

TEST_F(StandIns, WithoutThemNothingOpensAndNoStartIsCounted) {
    // Replaces what the constructor set; `provide` would have added to it.
    addServices = [] {};
    start();
    addons().ratebox().rate(true);
    EXPECT_FALSE(addons().social().sendFacebookMessage("message"));
    EXPECT_TRUE(addons().getLocalStore("opened").is_null());
    EXPECT_EQ(logged("Error INI RateBox System"), 1);
    EXPECT_EQ(logged("Error INI ZelkinSocialModule System"), 1);
}

TEST_F(StandIns, AFailedSaveIsToldOnce) {
    struct FullDisk : MemoryStorage {
        bool write(const std::string& /*name*/, std::string_view /*bytes*/) override { return false; }
    };
    options.storage = std::make_shared<FullDisk>();
    start();
    EXPECT_THAT(shownTexts(), Contains("Progress could not be saved"));
    // Causes another save that fails. By the time the first notice has gone, no second one may
    // have come.
    addons().setLocalStore("another", 1);
    simulation->frames(300);
    EXPECT_THAT(shownTexts(), IsEmpty());
}

TEST_F(StandIns, TheShippedSettingsAskNoServer) {
    struct Forbidden : CurlNetwork {
        std::unique_ptr<Transfer> start(const UrlRequest& request) override {
            // Any request fails the test with its address. An empty one is started in its place,
            // because the caller still expects a transfer.
            ADD_FAILURE() << request.address;
            return CurlNetwork::start({});
        }
    };
    options.network = std::make_shared<Forbidden>();
    // Takes back the shipped settings in place of those of ServiceTest, which point to the
    // loopback server.
    options.embedded = embeddedFiles();
    start();
    simulation->frames(100);
    simulation->deactivate();
    simulation->activate();
    simulation->frames(2);
    // Two loads are logged as failed, yet neither may reach the network.
    EXPECT_EQ(logged("Error loading"), 2);
}

} // namespace
} // namespace scurrabel
