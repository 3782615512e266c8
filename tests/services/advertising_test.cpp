/*
 * Runs the advertising modules against scripted ad services and checks which calls reach them and
 * what the game hears back. In the Mediator tests a loopback server supplies the promo settings,
 * the mediator picks a network from them, and both the networks and the final answer write into
 * the shared list `heard`, so one comparison covers choice, answer and order. The iAds tests skip
 * the settings and send service events straight to the modules. Services and depositaries are put
 * in place before the start that is to use them.
 */
#include "framework/depositary/depositary_manager.h"
#include "framework/depositary/media_depositary.h"
#include "framework/extensions/iads_module.h"
#include "framework/extensions/interstitial_module.h"
#include "framework/extensions/ostvik_iads_module.h"
#include "framework/media/music.h"
#include "framework/media/sound.h"
#include "framework/preloader.h"
#include "runtime/services/ad_network_services.h"
#include "services/service_test.h"

namespace scurrabel {
namespace {

struct SoundLibrary : ZelkinGameFrameworkAbstractMediaDepositary {
    SoundLibrary() : ZelkinGameFrameworkAbstractMediaDepositary("sounds", std::nullopt, "dep/snd/media.pack") {}
};

// Needs a started framework whose depositaries include SoundLibrary, so tests call it only after
// their start.
std::optional<Sound> anySound() {
    return framework().depositary().getMedia({}, "AssetMenuMusic");
}

class ScriptedPictures : public InterstitialAdService {
public:
    MOCK_METHOD(void, start, (const std::optional<std::string>&), (override));
    MOCK_METHOD(void, setUpBanner, (const std::string&, BannerSize), (override));
    MOCK_METHOD(void, disposeBanner, (), (override));
    MOCK_METHOD(void, setUpInterstitial, (const std::string&), (override));
    MOCK_METHOD(void, loadInterstitial, (), (override));
    MOCK_METHOD(bool, isInterstitialLoaded, (), (const, override));
    MOCK_METHOD(void, showInterstitial, (), (override));
};

class ScriptedVideos : public VideoAdService {
public:
    bool isSupported() const override { return true; }
    MOCK_METHOD(void, setGameId, (const std::string&), (override));
    MOCK_METHOD(bool, isVideoReady, (), (const, override));
    MOCK_METHOD(void, showVideo, (), (override));
};

class Mediator : public ServiceTest {
protected:
    // The member references below are bound before this body runs, so the defaults can be set
    // here. Both networks report an ad as ready and note their name when shown. An EXPECT_CALL
    // without its own action still falls back to these defaults.
    Mediator() {
        ON_CALL(pictures, isInterstitialLoaded).WillByDefault(Return(true));
        ON_CALL(pictures, showInterstitial).WillByDefault([this] { heard.emplace_back("picture"); });
        ON_CALL(videos, isVideoReady).WillByDefault(Return(true));
        ON_CALL(videos, showVideo).WillByDefault([this] { heard.emplace_back("video"); });
    }

    // Builds one promo entry. The Android branch carries a different app id, so reading the wrong
    // platform would show up as "other". Weights are passed as text so that a test can also supply
    // one that is not a number.
    static std::string item(std::string_view version, std::string_view pictureWeight, std::string_view videoWeight) {
        return concat("<item><version>", version, "</version><full><interval>1000</interval>",
                      "<android><admob><appID>other</appID></admob></android>",
                      "<ios><admob><appID>app</appID><keyBanner>banner</keyBanner><keyFullScreen>full</keyFullScreen>",
                      "<show>", pictureWeight, "</show></admob>", "<unity3d><gameID>game</gameID><show>", videoWeight,
                      "</show></unity3d></ios></full></item>");
    }
    void startWith(const std::string& items) {
        // The items are captured by value because the server answers after this function's
        // argument may be gone. Any target but the exact promo path gets status 404.
        server.answer = [items](const LoopbackServer::Request& request) {
            const bool found = request.target == "/xml/mobile/com.kelmaris.scurrabel/promo.xml";
            return LoopbackServer::reply("<promo>" + items + "</promo>", found ? 200 : 404);
        };
        start();
        // A failed ASSERT leaves only this helper, so the calling test would still run on.
        ASSERT_TRUE(await([this] { return logged("ZelkinInterstitial::READY") > 0; }));
    }
    bool show() { return addons().interstitial().showInterstitial(noteAnswer()); }

    ScriptedPictures& pictures = provide<ScriptedPictures>();
    ScriptedVideos& videos = provide<ScriptedVideos>();
};

// The 1.0.3 item is passed over and the second 1.0.4 item is ignored. The one between them has
// picture weight 1 and video weight 0, which makes the result a picture.
TEST_F(Mediator, StartsTheNetworksFromTheFirstItemOfThisVersion) {
    EXPECT_CALL(pictures, start(testing::Optional(std::string("app"))));
    EXPECT_CALL(pictures, setUpBanner("banner", _));
    EXPECT_CALL(pictures, setUpInterstitial("full"));
    // Two loads are expected over the whole test although just one picture is shown.
    EXPECT_CALL(pictures, loadInterstitial).Times(2);
    EXPECT_CALL(videos, setGameId("game"));
    startWith(item("1.0.3", "0", "1") + item("1.0.4", "1", "0") + item("1.0.4", "0", "1"));
    EXPECT_TRUE(show());
    // Leaving the application and then closing the ad are two events for one showing, yet `heard`
    // may hold only one "true".
    pictures.dispatchEventWith(InterstitialAdService::LEFT_APPLICATION);
    pictures.dispatchEventWith(InterstitialAdService::CLOSED);
    EXPECT_THAT(heard, ElementsAre("picture", "true"));
}

// Version 9 matches no running version, so the picture service starts without an app id, the video
// service gets no game id, and the request is refused and answered with "false".
TEST_F(Mediator, WithoutSettingsTheNetworksStartAndNothingIsShown) {
    EXPECT_CALL(pictures, start(testing::Eq(std::nullopt)));
    EXPECT_CALL(videos, setGameId).Times(0);
    startWith(item("9", "1", "1"));
    EXPECT_FALSE(show());
    EXPECT_THAT(heard, ElementsAre("false"));
}

// The unreadable picture weight does not rule pictures out: the video goes first, and when it is
// skipped the picture is tried. Only when that fails too does the request end in "false".
TEST_F(Mediator, FallsBackAndCountsTheIntervalFromTheRequestThatWasShown) {
    startWith(item("1.0.4", "no number", "1"));
    show();
    videos.dispatchEventWith(VideoAdService::SKIPPED);
    pictures.dispatchEventWith(InterstitialAdService::FAILED);
    EXPECT_THAT(takeHeard(), ElementsAre("video", "picture", "false"));

    // Accepted at once, so the request that ended in failure did not start the interval.
    EXPECT_TRUE(show());
    simulation->frames(50);
    videos.dispatchEventWith(VideoAdService::COMPLETED);
    // A failure after completion must add no second answer to `heard`.
    videos.dispatchEventWith(VideoAdService::FAILED);
    EXPECT_FALSE(show());
    // By now 62 frames have passed since the accepted request but only 12 since its video
    // completed. Being refused at 50 and accepted at 62 shows that the interval runs from the
    // request.
    simulation->frames(12);
    EXPECT_TRUE(show());
    EXPECT_THAT(heard, ElementsAre("video", "true", "false", "video"));
}

TEST_F(Mediator, AMidRollSilencesTheMusicUntilItsAnswer) {
    depositaries = {DepositaryClass::of<SoundLibrary>("SoundLibrary")};
    startWith(item("1.0.4", "0", "0"));
    framework().music().play(anySound());
    simulation->frames(60);
    // Both weights are 0 here, and it is still the video service whose completion ends the
    // silence.
    Preloader::showMidRoll();
    simulation->frames(60);
    EXPECT_EQ(framework().music().lastTrackVolume(), 0);
    videos.dispatchEventWith(VideoAdService::COMPLETED);
    simulation->frames(60);
    // Asks only for an audible volume, so the test does not depend on the exact level reached
    // after 60 frames.
    EXPECT_GT(framework().music().lastTrackVolume(), 0);
}

class ScriptedSystemAds : public SystemAdService {
public:
    MOCK_METHOD(void, start, (), (override));
    MOCK_METHOD(bool, isAvailable, (), (const, override));
    MOCK_METHOD(void, createBanner, (BannerEdge, ContentSize), (override));
    MOCK_METHOD(void, setBannerVisible, (bool, bool), (override));
    MOCK_METHOD(void, destroyBanner, (), (override));
    MOCK_METHOD(bool, hasInterstitials, (), (const, override));
    MOCK_METHOD(void, loadInterstitial, (bool), (override));
};

// Hands out the same two ads on every call and keeps them as members, so a test can send events to
// the very objects the module received.
class ScriptedStageAds : public StageAdService {
public:
    struct Ad : StageAd {
        void setOnStage(bool placed) override { onStage = placed; }
        bool onStage = false;
    };

    bool supportsBanners() const override { return true; }
    std::shared_ptr<StageAd> createBanner(BannerEdge /*edge*/) override { return banner; }
    std::shared_ptr<StageAd> createFullScreenAd() override { return fullScreen; }

    std::shared_ptr<Ad> banner = make<Ad>();
    std::shared_ptr<Ad> fullScreen = make<Ad>();
};

using IosAds = ServiceTest;

// Both modules are listened to for the same event, so a single "iads_failed" proves that only one
// of them announces it, while the error line is logged twice.
TEST_F(IosAds, WithoutTheirServicesOnlyTheSystemsAnnouncesAFailure) {
    start();
    hear(addons().iadsostvik(), {Events::IADS_FAILED});
    hear(addons().iads(), {Events::IADS_FAILED});
    addons().iadsostvik().iniBannerAd(0);
    EXPECT_FALSE(addons().iadsostvik().iniFullScreenAd());
    addons().iadsostvik().hideBanner();
    EXPECT_FALSE(addons().iads().iniFullScreenAd());
    addons().iads().show();
    EXPECT_THAT(heard, ElementsAre("iads_failed"));
    EXPECT_EQ(logged("Error INI iAds System"), 2);
}

// The service starts once for two set-ups, and a banner is expected for each edge. Listeners left
// over from the first set-up would make the pair of events appear twice.
TEST_F(IosAds, ASecondSetUpReplacesTheListenersAndActionsComeInPairs) {
    auto& service = provide<ScriptedSystemAds>();
    start();
    hear(addons().iadsostvik(), {Events::IADS_BEGIN, Events::IADS_FINISHED});
    EXPECT_CALL(service, start).Times(1);
    EXPECT_CALL(service, createBanner(BannerEdge::Bottom, _));
    EXPECT_CALL(service, createBanner(BannerEdge::Top, _));
    addons().iadsostvik().iniBannerAd(7);
    EXPECT_FALSE(addons().iadsostvik().iniFullScreenAd());
    // One action leaves the application and one does not, but only one begin and one finish may be
    // heard for the two rounds.
    for (const bool leavesApplication : {true, false}) {
        service.dispatchEventWith(SystemAdService::BANNER_ACTION_BEGIN, false, leavesApplication);
        service.dispatchEventWith(SystemAdService::BANNER_ACTION_FINISHED);
    }
    EXPECT_THAT(heard, ElementsAre("iads_begin", "iads_finished"));
}

TEST_F(IosAds, AnInterstitialStopsTheEffectsAndStartsThemAgain) {
    depositaries = {DepositaryClass::of<SoundLibrary>("SoundLibrary")};
    auto& service = provide<ScriptedSystemAds>();
    // Without this default the mock returns false, and iniFullScreenAd is refused as in the test
    // above.
    ON_CALL(service, hasInterstitials).WillByDefault(Return(true));
    start();
    // Held as a reference, so it also sees the voice added by the play call that follows.
    const auto& voices = simulation->host.audio().played;
    framework().sound().play(anySound(), "loop", 0, 1, true);
    EXPECT_TRUE(addons().iadsostvik().iniFullScreenAd());
    service.dispatchEventWith(SystemAdService::INTERSTITIAL_ACTION_BEGIN);
    EXPECT_FALSE(voices.back()->sounding);
    service.dispatchEventWith(SystemAdService::INTERSTITIAL_ACTION_FINISHED);
    EXPECT_TRUE(voices.back()->sounding);
}

TEST_F(IosAds, AHiddenStageBannerStaysHiddenAndSharesItsActionWithTheFullScreenAd) {
    auto& service = provide<ScriptedStageAds>();
    start();
    auto& ads = addons().iads();
    hear(ads, {Events::IADS_BEGIN, Events::IADS_FINISHED});
    // Hiding comes before there is a banner. The wish has to be remembered: neither creating the
    // banner nor setTmpShow may place it on stage, only show().
    ads.hide();
    ads.iniBannerAd(1);
    ads.setTmpShow(true);
    EXPECT_FALSE(service.banner->onStage);
    ads.show();
    EXPECT_TRUE(service.banner->onStage);

    EXPECT_TRUE(ads.iniFullScreenAd());
    // This completion has no start before it and must stay silent, or "iads_finished" would come
    // first. The two starts that follow give one begin, and unloading the full-screen ad gives the
    // one finish.
    service.banner->dispatchEventWith(StageAd::ACTION_COMPLETE);
    service.banner->dispatchEventWith(StageAd::ACTION_START);
    service.fullScreen->dispatchEventWith(StageAd::ACTION_START);
    service.fullScreen->dispatchEventWith(StageAd::UNLOAD);
    EXPECT_THAT(heard, ElementsAre("iads_begin", "iads_finished"));
}

} // namespace
} // namespace scurrabel
