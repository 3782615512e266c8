/*
 * Checks when the two game service modules forward a player's operation, hold it back or refuse
 * it. For Game Center, operations wait for a sign-in that the test ends by hand through endSignIn;
 * the module then sends or fails what waited, and a busy overlay on the stage shows that something
 * is still pending. For the Android service, an operation depends on the service being provided
 * and on a signed-in player. A service is provided before the start that is to find it.
 */
#include "framework/extensions/game_center_module.h"
#include "framework/extensions/google_game_service_module.h"
#include "framework/view/busy_sprite.h"
#include "runtime/services/game_center_service.h"
#include "services/service_test.h"

namespace scurrabel {
namespace {

class ScriptedGameCenter : public GameCenterService {
public:
    ScriptedGameCenter() { ON_CALL(*this, isAvailable).WillByDefault(Return(true)); }
    // The state is set before the event goes out, so a listener that asks isAuthenticated during
    // the event already gets the new answer.
    void endSignIn(bool success) {
        signedIn = success;
        dispatchEventWith(success ? AUTH_SUCCEEDED : AUTH_FAILED);
    }
    bool isAuthenticated() const override { return signedIn; }

    MOCK_METHOD(bool, isAvailable, (), (const, override));
    MOCK_METHOD(bool, hasAchievementBanners, (), (const, override));
    MOCK_METHOD(void, enableAchievementBanners, (), (override));
    MOCK_METHOD(void, authenticate, (), (override));
    MOCK_METHOD(void, showAchievements, (), (override));
    MOCK_METHOD(void, showLeaderboard, (const std::string&), (override));
    MOCK_METHOD(void, reportAchievement, (const std::string&, double), (override));
    MOCK_METHOD(void, reportScore, (std::int32_t, const std::string&), (override));
    MOCK_METHOD(void, resetAchievements, (), (override));

    bool signedIn = false;
};

class GameCenter : public ServiceTest {
protected:
    // Listens only for failures and closed views, so a successful report leaves no trace in
    // `heard` and has to be checked through the mock.
    void startListening() {
        start();
        hear(module(), {Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED, Events::GAMECENTER_SCORE_REPORT_FAILED,
                        Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED,
                        Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED});
    }
    static ZelkinGameCenterModule& module() { return addons().gamecenter(); }
    // Searches the whole stage at any depth, so it counts overlays wherever the module attaches
    // them.
    static std::size_t overlays() { return allBelow<ZelkinBusySprite>(gpuStage()).size(); }
};

// Each of the five calls is answered by its own closing or failure event, in call order, so a
// caller never waits for a service that is not there. The error is logged once, not once per call.
TEST_F(GameCenter, WithoutTheServiceEverythingEndsAtOnce) {
    startListening();
    module().showLeaderBoard("board");
    module().showAchievements();
    module().takeAchievement("medal", 100);
    module().submitScoreToLeaderBoard("board", 1);
    module().resetAchievements();
    EXPECT_THAT(heard, ElementsAre("gamecenter_leaderboard_view_close", "gamecenter_achievements_view_close",
                                   "gamecenter_achievement_report_failed", "gamecenter_score_report_failed",
                                   "gamecenter_achievement_reset_failed"));
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(logged("Error INI GameCenter System"), 1);
}

TEST_F(GameCenter, DeferredReportsShareOneSignInAndKeepTheirOrderPastAnError) {
    auto& service = provide<ScriptedGameCenter>();
    startListening();
    // All expectations below must be met in exactly this order: the sign-in first, then the
    // reports as they were queued.
    const testing::InSequence order;
    EXPECT_CALL(service, authenticate);
    // The exception from the first report must not keep the two behind it from being sent. It is
    // not announced as a failed achievement either, as `heard` shows at the end.
    EXPECT_CALL(service, reportAchievement("first", 100)).WillOnce(testing::Throw(std::runtime_error("refused")));
    EXPECT_CALL(service, reportScore(-3, "board"));
    EXPECT_CALL(service, reportAchievement("second", 50));

    // The last argument keeps this score out of the queue. Nobody is signed in yet, so it fails at
    // once and gives the only event in `heard`.
    module().submitScoreToLeaderBoard("not deferred", 1, nullptr, true);
    module().takeAchievement("first", 100);
    // The fraction is cut towards zero: -3.5 is reported as -3, where rounding down would give -4.
    module().submitScoreToLeaderBoard("board", -3.5);
    module().takeAchievement("second", 50);
    service.endSignIn(true);
    // The queue must be empty after the first success. Reports sent again here would exceed their
    // expected single calls.
    service.endSignIn(true);
    EXPECT_THAT(heard, ElementsAre("gamecenter_score_report_failed"));
}

// Two operations wait on one authenticate call behind a single overlay. When the sign-in fails,
// both fail in the order they were made and the overlay goes away.
TEST_F(GameCenter, AFailedSignInFailsWhatWaitedAndIsNotRepeated) {
    auto& service = provide<ScriptedGameCenter>();
    startListening();
    EXPECT_CALL(service, authenticate).Times(1);
    module().takeAchievement("medal", 100);
    module().resetAchievements();
    EXPECT_EQ(overlays(), 1);
    service.endSignIn(false);
    EXPECT_THAT(heard, ElementsAre("gamecenter_achievement_report_failed", "gamecenter_achievement_reset_failed"));
    EXPECT_EQ(overlays(), 0);
}

// A second request adds no second overlay. Neither the opened view nor an unrelated score event
// may remove it; only the closing of the leaderboard does.
TEST_F(GameCenter, OneOverlayStaysUntilTheViewCloses) {
    auto& service = provide<ScriptedGameCenter>();
    start();
    module().showLeaderBoard("board");
    module().showLeaderBoard("board");
    service.dispatchEventWith(GameCenterService::LEADERBOARD_OPENED);
    service.dispatchEventWith(GameCenterService::SCORE_SUCCEEDED);
    EXPECT_EQ(overlays(), 1);
    service.dispatchEventWith(GameCenterService::LEADERBOARD_CLOSED);
    EXPECT_EQ(overlays(), 0);
}

class ScriptedAndroidGames : public AndroidGamesService {
public:
    MOCK_METHOD(void, initialise, (bool), (override));
    MOCK_METHOD(void, signIn, (), (override));
    MOCK_METHOD(bool, isSignedIn, (), (const, override));
    MOCK_METHOD(void, showAchievements, (), (override));
    MOCK_METHOD(void, showLeaderboard, (const std::string&), (override));
    MOCK_METHOD(void, submitScore, (const std::string&, double), (override));
    MOCK_METHOD(void, unlockAchievement, (const std::string&), (override));
};

using AndroidGames = ServiceTest;

TEST_F(AndroidGames, PromptsOnlyAfterAGoodStartWithoutASilentSignIn) {
    using Status = AndroidGamesService::Status;
    auto& service = provide<ScriptedAndroidGames>();
    // Each row gives the start status, the result of the silent sign-in and the expected number of
    // prompts. Only a good start without a silent sign-in prompts; a disabled service does not,
    // even though its silent sign-in also failed. The first row names the tuple type, from which
    // the type of the braced rows is deduced.
    for (const auto& [status, silent, prompts] :
         {std::tuple{Status::Success, false, 1}, {Status::Success, true, 0}, {Status::Disabled, false, 0}}) {
        EXPECT_CALL(service, initialise(true));
        EXPECT_CALL(service, signIn).Times(prompts);
        start();
        service.dispatchEventWith(AndroidGamesService::INITIALISED, false, status);
        service.dispatchEventWith(AndroidGamesService::SILENT_SIGN_IN_CHECKED, false, silent);
        // The same mock serves all three rounds, so each round's expectations are checked and
        // dropped before the next one sets its own.
        testing::Mock::VerifyAndClearExpectations(&service);
    }
    EXPECT_EQ(logged("onInit result = GameServices.SERVICE_DISABLED"), 1);
}

TEST_F(AndroidGames, OperationsNeedTheServiceAndASignedInPlayer) {
    // Fetches the module on each call, so the same steps can be run again after another start.
    const auto useAll = [] {
        auto& module = addons().google_game_service();
        module.showAchievements();
        module.showLeaderboard("board");
        module.submitScoreToLeaderBoard("board", 12.5);
        module.takeAchievement("medal");
        return module.isLogined();
    };
    start();
    EXPECT_FALSE(useAll());
    // One error for each of the four operations; the isLogined query adds none.
    EXPECT_EQ(logged("ZelkinGoogleGameServiceModule Error"), 4);

    auto& service = provide<ScriptedAndroidGames>();
    start();
    // These counts cover both runs below. The signed-out run may ask for a sign-in but must not
    // reach the four operations, or they would be called twice. Only after isSignedIn turns true
    // does each go through once.
    EXPECT_CALL(service, signIn).Times(2);
    EXPECT_CALL(service, showAchievements);
    EXPECT_CALL(service, showLeaderboard("board"));
    EXPECT_CALL(service, submitScore("board", 12.5));
    EXPECT_CALL(service, unlockAchievement("medal"));
    EXPECT_FALSE(useAll());
    ON_CALL(service, isSignedIn).WillByDefault(Return(true));
    EXPECT_TRUE(useAll());
}

} // namespace
} // namespace scurrabel
