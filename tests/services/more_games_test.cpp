/*
 * Feeds generated game lists to the more-games module and checks what it keeps, counts, announces
 * and draws. The loopback server builds its answer from `listed` and `icons` at the moment of each
 * request, so a test changes these fields and then starts again or reactivates the application to
 * trigger a load. Repeated starts within one test also show what is remembered between runs.
 * Loading is asynchronous, so awaitList has to come before a look at the result.
 */
#include "bake/pictures/png.h"
#include "display/button.h"
#include "framework/extensions/more_games_module.h"
#include "framework/view/game_item_sprite.h"
#include "framework/view/more_games_natificator_image.h"
#include "framework/view/more_games_sprite.h"
#include "runtime/services/notification_services.h"
#include "services/service_test.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

// An entry with this id describes the running game itself and decides whether an update is
// announced.
constexpr const char* ownId = "com.kelmaris.scurrabel";

class ScriptedNotifications : public LocalNotificationService {
public:
    // Flattens a notification into one text, such as "notifications_new_games|New Games|2", so
    // that code, title and badge are compared together.
    void post(std::string_view code, const LocalNotification& notification) override {
        posted.push_back(join("|", code, notification.title, notification.badgeNumber));
    }
    Texts posted;
};

class MoreGames : public ServiceTest {
protected:
    MoreGames() {
        server.answer = [this](const LoopbackServer::Request& request) {
            // The list is requested with a changing query that begins with "0.", so only the start
            // of the target can be compared.
            if (request.target.starts_with("/api/xml/mobile/games.xml?0."))
                return LoopbackServer::reply("<games>" + listed + "</games>");
            // Drops the query before the lookup. Without a question mark, find gives npos and
            // substr keeps the whole target.
            const auto icon = icons.find(request.target.substr(0, request.target.find('?')));
            return icon == icons.end() ? LoopbackServer::reply("", 404) : LoopbackServer::reply(icon->second);
        };
    }

    std::string game(std::string_view id, std::string_view version = "1.0.0", std::string_view platform = "ios") const {
        return concat("<game><id>", id, "</id><image>", server.address, "/", id, "</image><", platform, "><version>",
                      version, "</version><url>https://store.example/", id, "</url></", platform, "></game>");
    }
    static ZelkinMoreGamesModule& list() { return ZelkinMoreGamesModule::instance(); }
    void awaitList() {
        ASSERT_TRUE(await([] { return list().initialized(); }));
    }
    // Takes the text by value, which lets a test pass `listed` itself: the copy is made before the
    // field is overwritten. The field is filled before the start so that the first request already
    // sees it.
    void startWith(std::string games) {
        listed = std::move(games);
        start();
        awaitList();
    }
    static Texts ids() {
        Texts found;
        for (const ZelkinGameStructure& entry : list().games())
            found.push_back(entry.id);
        return found;
    }
    static std::vector<ZelkinGameItemSprite*> tiles() { return allBelow<ZelkinGameItemSprite>(gpuStage()); }

    std::string listed;
    std::map<std::string, std::string> icons;
};

TEST_F(MoreGames, OnlyGamesAddedAfterTheFirstRunAreNew) {
    // The list is kept in reverse, and the entry that has only a web branch is dropped. The first
    // run sets the baseline, so none of its three games counts as new.
    startWith(game("a") + game("web only", "1", "web") + game("b") + game("c"));
    EXPECT_THAT(ids(), ElementsAre("c", "b", "a"));
    EXPECT_EQ(list().isNewGamesNotification(), 0);

    startWith(game("d") + game("a") + game("c"));
    EXPECT_THAT(ids(), ElementsAre("c", "a", "d"));
    // The game "d" still counts as new after another start with the same list; only clearing the
    // notifications, which also lasts beyond a restart, brings the count to 0.
    startWith(listed);
    EXPECT_EQ(list().isNewGamesNotification(), 1);
    list().clearNewGamesNotifications();
    startWith(listed);
    EXPECT_EQ(list().isNewGamesNotification(), 0);

    // Replaces the remembered games with unusable entries for "a" and "c" and none for "d". The
    // load must survive this, and all three then count as new.
    addons().setLocalStore("games", {{"a", 5}, {"c", {{"xml", "<game"}, {"index", 1}, {"active", true}}}});
    startWith(listed);
    EXPECT_EQ(list().isNewGamesNotification(), 3);
}

TEST_F(MoreGames, ComparesVersionsAsNumbers) {
    for (const auto& [version, newer] : {std::pair{"1.0.5", true},
                                         {"1.0.10", true},
                                         {"2.0", true},
                                         {"1.x.5", true},
                                         {"1.0.4", false},
                                         {"0.9.9", false},
                                         {"1.0", false},
                                         {"1.0.4.1", false}}) {
        startWith(game(ownId, version));
        EXPECT_EQ(list().isUpdateNotification(), newer) << version;
    }
}

TEST_F(MoreGames, ReloadsOnActivationAndNotifiesOnceWhenTheLoadEnds) {
    auto& service = provide<ScriptedNotifications>();
    startWith(game(ownId));
    hear(list(), {Events::NOTIFICATION});
    // After 24 frames, coming back must not start a new load, so the list stays initialized. After
    // 40 more, it does.
    simulation->frames(24);
    simulation->deactivate();
    simulation->activate();
    EXPECT_TRUE(list().initialized());

    listed = game(ownId, "1.1") + game("a") + game("b");
    simulation->frames(40);
    simulation->activate();
    simulation->deactivate();
    simulation->deactivate();
    // Leaving while the load is still running posts nothing yet, and leaving twice must not post
    // twice later.
    EXPECT_THAT(service.posted, IsEmpty());
    awaitList();
    // The badge adds up: 2 for the new games "a" and "b", then 3 with the update to 1.1.
    EXPECT_THAT(service.posted, ElementsAre("notifications_new_games|New Games|2",
                                            "notifications_new_game_version|Game is Updated.|3"));
    EXPECT_THAT(heard, ElementsAre("notifications"));
}

TEST_F(MoreGames, ThePanelWaitsForTheListAndPutsAnUpdateFirst) {
    // Sets the baseline, so that the thirty games of the next start count as new.
    startWith(game("old"));
    std::string many;
    for (int number = 0; number < 30; ++number)
        many += game(toText(number));
    listed = game(ownId, "2") + many;
    // Started without waiting, because the panel has to be built while the list is still loading
    // and shows no tiles until then.
    start();
    const auto panel = gpuStage().addChild(addons().getMoreGamesForm());
    const auto badge = gpuStage().addChild(make<ZelkinMoreGamesNatificatorImage>(*panel));
    hear(*panel, {ZelkinMoreGamesSprite::CLOSE});
    EXPECT_THAT(tiles(), IsEmpty());
    awaitList();
    // The panel holds 24 of the 31 games. This is an ASSERT because the lines below index into the
    // tiles.
    ASSERT_EQ(tiles().size(), 24);
    EXPECT_EQ(tiles()[0]->game().id, ownId);
    EXPECT_EQ(tiles()[7]->position(), (Point{176 + 48 + 156, 3 + 65 + 176}));
    EXPECT_TRUE(badge->visible);
    EXPECT_EQ(logged("N 32"), 1);

    // The update takes the first place, so the last listed game, 29, follows at index 1.
    press(*tiles()[1]);
    EXPECT_THAT(simulation->host.openedUrls, ElementsAre("https://store.example/29"));
    press(*allBelow<Button>(*panel).front());
    EXPECT_THAT(heard, ElementsAre("close_more_games_form"));

    // The own entry now has version 1.0.0, which is no update, so it loses the first place to game
    // 29. The portrait panel holds 20 tiles.
    startWith(game(ownId) + many);
    const auto portrait = gpuStage().addChild(addons().getMoreGamesForm(false));
    EXPECT_EQ(tiles().size(), 20);
    EXPECT_EQ(tiles()[0]->game().id, "29");
    EXPECT_FALSE(make<ZelkinMoreGamesNatificatorImage>(*portrait)->visible);
}

TEST_F(MoreGames, OnlyASoundIconFromTheWebIsDrawn) {
    const Pixel magenta = Pixel::of(0xFF00FF);
    const std::string icon = encodePng(Bitmap(16, 8, magenta));
    icons = {{"/good", icon},
             {"/removed", icon},
             {"/huge", encodePng(Bitmap(5000, 1, magenta))},
             {"/cut", icon.substr(0, 40)}};
    startWith("<game><id>../local</id><image>file:///etc/passwd</image><ios><url>file:///bin/sh</url></ios></game>" +
              game("missing") + game("huge") + game("cut") + game("good") + game("removed"));
    gpuStage().addChild(addons().getMoreGamesForm());
    // Tiles run in reverse list order, so the front one is "removed". It leaves the stage before
    // its icon arrives and must count neither as drawn nor as failed.
    tiles().front()->removeFromParent();
    ASSERT_TRUE(await([] {
        const auto all = tiles();
        return std::none_of(all.begin(), all.end(), std::mem_fn(&ZelkinGameItemSprite::waitsForIcon));
    }));
    EXPECT_EQ(logged("ini image"), 1);
    // The four failures are the file address, the 404 reply, the picture 5000 pixels wide and the
    // one cut to 40 bytes.
    EXPECT_EQ(logged("handlerImageError"), 4);
    const Bitmap screen = simulation->screenshot();
    for (const ZelkinGameItemSprite* tile : tiles()) {
        const Point centre = tile->getBounds(nullptr).centre();
        EXPECT_EQ(screen.at(centre.x, centre.y) == magenta, tile->game().id == "good") << tile->game().id;
    }
    // The last tile is the first listed game, whose link is a file address; pressing it must open
    // nothing.
    press(*tiles().back());
    EXPECT_THAT(simulation->host.openedUrls, IsEmpty());
}

} // namespace
} // namespace scurrabel
