/*
 * Runs the whole game headless as an iOS, Android or browser device and checks which buttons each
 * platform hides and where the others lead. A press that opens an address lands in the host's
 * openedUrls. When a RecordingPortal is registered during start, it collects links, scores and
 * medals instead, in the order the game sends them. Shell's start, go and finish move the game
 * between forms, and the helpers here read the form on top. Tests that need a special device or
 * the moments before the main menu build the Driver themselves.
 */
#include "game/shell.h"

#include "display/native_stage.h"
#include "framework/addons.h"
#include "framework/portal.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingPortal : QuorrelApi {
    void ini(const Start& /*start*/) override {
        // Announces INITIALIZED from a runtime callback with a delay of 0, not directly in the
        // body of ini.
        runtime().after(*this, 0, [this] { dispatchEventWith(INITIALIZED); });
    }
    void navigateTo(QuorrelApiLinks link) override {
        // Throws before the link is recorded, so the game has to cope with a portal that refuses
        // one link and the list holds just those it accepted.
        if (link == QuorrelApiLinks::TO_STORE_GAME_ANDROID)
            throw std::runtime_error("no such link");
        links.push_back(link);
    }
    void sendTemporaryScore(const std::string& board, const std::string& title, NumberCrypto score) override {
        // Names the board by comparison with the portalScore1 setting, and any other board reads
        // "survive". A score of 12 on the first board becomes "company Top Score 12".
        reports.push_back(
            join(" ", board == runtime().setting("portalScore1") ? "company" : "survive", title, score.value));
    }
    void unlockMedal(const std::string& id, const std::string& name) override {
        // Keeps the length of the id in place of the id itself, so "The Beginning 32" stands for
        // an id of 32 characters.
        reports.push_back(join(" ", name, id.size()));
    }

    std::vector<QuorrelApiLinks> links;
    std::vector<std::string> reports;
};

class Platforms : public Shell {
protected:
    // Lists the invisible buttons of the form on top, in the order of formButtons. The tests
    // compare with ElementsAre, so that order matters as well as the names.
    static std::vector<std::string> hiddenButtons() {
        std::vector<std::string> names;
        for (const auto& button : form().formButtons())
            if (!button->visible)
                names.push_back(button->name);
        return names;
    }

    std::vector<std::string> linksOf(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons)
            game->press(button);
        // Empties openedUrls while returning it, so the next call starts from nothing and does not
        // see these addresses again.
        return std::exchange(host().openedUrls, {});
    }
};

TEST_F(Platforms, IosReportsMedalsAndLinksToItsStore) {
    start("ios");
    EXPECT_THAT(linksOf({"moregames_btn"}), ElementsAre(runtime().setting("iosMakerPage")));
    go("settings_btn", "settings");
    go("credits_btn", "credits");
    // Three presses must open three addresses. Just the number is checked, not where they lead.
    EXPECT_EQ(linksOf({"runtime", "glimmet", "physics"}).size(), 3u);

    for (const unsigned level : {0, 1, 7, 15, 23})
        finish(0, level, true, 1);
    EXPECT_THAT(hiddenButtons(), ElementsAre("ios", "google"));
    finish(1, 0, false, 499);
    finish(1, 0, false, 500);
    std::string medals;
    const auto state = game->state();
    // Swaps the long common prefix for a space, so the expected text shows the medals in the order
    // the state lists them, with 02 occurring twice.
    for (const auto& id : state["medals"])
        medals += replaceFirst(id.get<std::string>(), "grp.com.kelmaris.scurrabel.medals.", " ");
    EXPECT_EQ(medals, " 01 03 04 05 02 07 02");
}

TEST_F(Platforms, AndroidHasNoMedalsAndNoSharing) {
    start("android");
    EXPECT_THAT(hiddenButtons(), ElementsAre("topscore_btn", "medals_btn"));
    finish(0, 0, true, 1);
    // finish leaves the "complete" form on top, so this list belongs to a different form than the
    // main menu's list above.
    EXPECT_THAT(hiddenButtons(), ElementsAre("facebook", "twitter", "ios", "google"));
    EXPECT_THAT(linksOf({"more_games_btn"}), ElementsAre(runtime().setting("androidMakerPage")));
    EXPECT_TRUE(game->state()["medals"].empty());
}

TEST_F(Platforms, ABrowserGoesThroughThePortalAndFallsBackOnPlainLinks) {
    const auto portal = make<RecordingPortal>();
    // The portal is registered in the prepare callback that start hands to the Driver, as part of
    // building the game and not after the menu has come up.
    start("browser", [&] { runtime().addExtension<QuorrelApi>(portal); });
    EXPECT_THAT(linksOf({"topscore_btn", "medals_btn"}), IsEmpty());
    go("settings_btn", "settings");
    // Two stars are pressed, but the links below hold a single TO_GAME between the menu's and the
    // result form's, so one of these presses alone reaches the portal.
    EXPECT_THAT(linksOf({"star3", "star4"}), IsEmpty());
    finish(0, 0, true, 12);
    // Three presses open one plain address. The portal takes the links for more games and the
    // Apple store, but throws for the Android one, and the game then opens androidGamePage itself.
    EXPECT_THAT(linksOf({"more_games_btn", "ios", "google"}), ElementsAre(runtime().setting("androidGamePage")));

    using enum QuorrelApiLinks;
    EXPECT_THAT(portal->links,
                ElementsAre(TO_GAME_SCORE, TO_GAME_ACHIVMENTS, TO_GAME, TO_PORTAL_BY_MORE_GAMES, TO_STORE_GAME_APPLE));
    EXPECT_THAT(portal->reports, ElementsAre("company Top Score 12", "The Beginning 32"));
}

TEST_F(Platforms, InABrowserAFingerThatBeganInTheWorldPressesNoButtonWhereItLifts) {
    start("browser");
    game->level(0, 0);
    game->until("level");
    game->simulation().touch(TouchPhase::Began, {700, 300});
    // Ends the run directly, because finish would start the level itself and the touch has to
    // begin between the two. The finger is still down when the lost form arrives, and its release
    // lands on a button that was not there when it began. The ordinary press at the end shows that
    // the button does work.
    engine().completeLevel(false);
    arriveAt("lost");
    game->simulation().touch(TouchPhase::Ended, form().getFormButtonByName("back_btn")->getBounds(nullptr).centre());
    EXPECT_FALSE(Driver::gateRuns());
    go("back_btn", "select_level_1");
}

TEST_F(Platforms, InABrowserTheMapsStoreButtonsStandAlongItsFootClearOfTheLevels) {
    start("browser");
    finish(0, 0, false, 0);
    go("back_btn", "select_level_1");
    for (const char* name : {"google", "vantorel", "ios"}) {
        // The position is checked twice: here in the form's template, and below on the live
        // buttons for ios and google.
        const VirtualDisplayObject& node = *form().virtualTemplate()->getChildrenByName(name);
        EXPECT_EQ(node.y(), 660) << name;
        EXPECT_EQ(node.height(), 100) << name;
    }
    const Rect ios = form().getFormButtonByName("ios")->getBounds(nullptr);
    const Rect google = form().getFormButtonByName("google")->getBounds(nullptr);
    EXPECT_THAT(hiddenButtons(), IsEmpty());
    EXPECT_FALSE(ios.intersects(google));
    for (const Rect& button : {ios, google}) {
        EXPECT_EQ(button.y, 660);
        EXPECT_EQ(button.height, 100);
        // With y at 660 and a height of 100 the buttons end at 760, which must still lie within
        // the bottom of the visible area.
        EXPECT_TRUE(button.x >= addons().left() && button.right() <= addons().right() &&
                    button.bottom() <= addons().bottom());
        for (const auto& level : form().gameContainer().children())
            EXPECT_FALSE(button.intersects(level->getBounds(nullptr))) << level->name;
    }
}

TEST_F(Platforms, ThePartnersPageHasNoWayOut) {
    DeviceInfo device = deviceProfile("browser").value();
    device.programAddress = "https://partner.example/games/";
    // Built without start, which takes a profile name and could not pass the changed address or
    // the embedded settings. The address matches partnerDomain, and both sites are given, so the
    // empty lists below do not come from missing settings.
    game.emplace(HeadlessOptions{
        .device = device,
        .embedded = {
            {"settings.json",
             R"({"partnerDomain": "partner.example", "runtimeSite": "https://a.example/", "makerSite": "https://a.example/"})"}}});
    arriveAt("main_menu");
    EXPECT_THAT(hiddenButtons(), ElementsAre("topscore_btn", "medals_btn", "moregames_btn"));
    go("settings_btn", "settings");
    EXPECT_THAT(linksOf({"star5"}), IsEmpty());
    go("credits_btn", "credits");
    EXPECT_THAT(linksOf({"runtime"}), IsEmpty());
}

TEST_F(Platforms, OnADeviceThePrerollComesBeforeItsBarCouldAndFadesOutBeforeTheMenu) {
    game.emplace(HeadlessOptions{.device = deviceProfile("ios").value()});
    ASSERT_TRUE(game->simulation().until([] { return nativeStage().numChildren() == 3; }));
    // Shared ownership keeps the picture and the bar alive after the game takes them off the
    // stage, so their alpha and parent can still be read at the end.
    const auto picture = share(nativeStage().getChildAt(1));
    const auto bar = share(dynamic_cast<Sprite&>(nativeStage().getChildAt(2)));
    const DisplayObject& fill = *bar->getChildByName("begun");
    // Remembers where the fill starts, because its movement is the one sign of loading progress
    // while the bar itself stays invisible.
    const double empty = fill.x;
    EXPECT_FALSE(bar->visible) << "the picture was shown before any depositary was queued";

    ASSERT_TRUE(game->simulation().until([] { return !Driver::topForm().empty(); }));
    EXPECT_FALSE(bar->visible);
    EXPECT_GT(fill.x, empty) << "the hidden bar follows the loading all the same";
    EXPECT_EQ(picture->alpha, 0);
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_EQ(bar->parent(), nullptr);
}

TEST_F(Platforms, ABrowserWithoutAContextShowsTheErrorPicture) {
    game.emplace(HeadlessOptions{.device = deviceProfile("browser").value()});
    // The host belongs to the Driver's simulation, so the context can be taken away only after
    // emplace, and it must happen before the first frames run.
    host().graphics().contextAvailable = false;
    game->frames(10);
    EXPECT_NE(dynamic_cast<Sprite&>(*nativeStage().children().back()).getChildByName("btn"), nullptr);
}

} // namespace
} // namespace scurrabel
