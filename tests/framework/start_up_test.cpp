#include "framework/small_game.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/depositary/depositary_manager.h"
#include "framework/preloader.h"
#include "runtime/runtime.h"
#include "runtime/script_bridge.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

using StartUp = SmallGame;

// Listeners are attached between `boot` and `runToMenu`, as the first events come while the
// framework starts. `framework_change_language` is recorded too, and its absence from the expected
// list shows that a start does not send it.
TEST_F(StartUp, RunsInOrderToTheFirstForm) {
    boot();
    record(addons(), {"glimmet_context3d_create", "addons_ready"});
    record(framework(), {"framework_form_containers_ready", "framework_depositary_ready", "framework_ini",
                         "framework_change_language"});
    // The keys are exact doubles. The steps are quarters, which binary fractions hold exactly, so
    // looking up 0.5 and 0.75 below finds the entries stored here.
    std::map<double, long> frameOfProgress;
    framework().addEventListener("framework_depositary_progress", runtime(), [&](const Event& event) {
        frameOfProgress[event.dataAs<DepositaryProgress>().progress] = game->frame();
        journal().push_back(toText(event.dataAs<DepositaryProgress>().progress));
    });
    runToMenu();

    EXPECT_THAT(takeJournal(), ElementsAre("framework_form_containers_ready", "glimmet_context3d_create", "0",
                                           "addons_ready", "0.25", "0.5", "0.75", "1", "framework_depositary_ready",
                                           "framework_ini", "menu opened", "menu set up"));
    // Two steps reached in one frame show that progress may move more than once between two
    // drawings. The journal above has already proved that both steps came, so this does not
    // compare two missing entries.
    EXPECT_EQ(frameOfProgress[0.5], frameOfProgress[0.75]);
    EXPECT_EQ(addons().app_name(), "org.small.game");
    EXPECT_EQ(addons().getAppProperty("versionNumber"), "2.1");
    EXPECT_TRUE(options.storage->exists("org.small.game_extensions_v0.4.json"));
    EXPECT_TRUE(options.storage->exists("test_gameframework_v1.0.json"));

    // Announced again, they find the start-up over.
    Sprite* const formLayer = framework().formContainer();
    // The event brings fresh sprites, so a framework that still listened would swap its form
    // layer, which the comparison with `formLayer` would show. The only journal entry expected is
    // the one that the recorder itself makes.
    framework().dispatchEventWith("framework_form_containers_ready", false,
                                  ContainersReady{make<Sprite>(), make<Sprite>()});
    framework().depositary().dispatchEventWith("depositary_ready");
    framework().dispatchEventWith("framework_form_manager_ready");
    // A few frames give a delayed reaction, such as a second menu, the time to show itself.
    game->frames(5);
    EXPECT_THAT(takeJournal(), ElementsAre("framework_form_containers_ready"));
    EXPECT_EQ(framework().formContainer(), formLayer);
    EXPECT_THAT(openForms(), ElementsAre("menu"));
}

TEST_F(StartUp, AMissingOrCutShortFileEndsItWithTheFilesName) {
    // The copy stays whole while `options.files` is damaged. Each round starts from it again, so
    // just one file is broken at a time.
    const auto whole = options.files;
    for (const std::string file : {"b.xml", "x2/c.png", "media.pack"}) {
        const std::string& bytes = *whole.at(file);
        // An empty optional stands for a missing file, the other value for one without its last 15
        // bytes. The files must be longer than that: for a shorter one the subtraction would wrap
        // round and `substr` would return it undamaged.
        for (const auto& damaged : {std::optional<std::string>(), std::optional(bytes.substr(0, bytes.size() - 15))}) {
            options.files = whole;
            options.files[file] = damaged;
            boot();
            ini();
            // A fixed number of frames, as waiting for the menu would wait for a form that does
            // not open.
            game->frames(50);
            EXPECT_THAT(game->host.failure.value_or("no failure"), testing::HasSubstr(file));
            EXPECT_THAT(openForms(), IsEmpty());
        }
    }
}

// An interrupted run is one that is dropped after three frames by the next boot. After a completed
// launch it leaves no mark, but on a fresh storage it does.
TEST_F(StartUp, RemembersOnlyAnInterruptedFirstLoading) {
    const auto interrupt = [&] {
        boot();
        ini();
        game->frames(3);
    };
    launch();
    interrupt();
    launch();
    EXPECT_FALSE(framework().depositary().isCrashed());

    // With an empty storage the next run is a first one again.
    options.storage = std::make_shared<MemoryStorage>();
    interrupt();
    launch();
    // The second complete launch shows that the mark outlasts a run that went well.
    launch();
    EXPECT_TRUE(framework().depositary().isCrashed());
}

TEST_F(StartUp, ActivityIsAnnouncedOnceAlsoAfterASecondContext) {
    boot();
    // Both dispatchers send `glimmet_active`, so the prefix tells their entries apart.
    record(addons(), {"glimmet_active", "glimmet_diactive", "addons_ready"}, "addons ");
    record(framework(), {"glimmet_active", "glimmet_diactivate"});
    runToMenu();
    takeJournal();
    // A second context during play must neither repeat `addons_ready` nor double the listeners:
    // the journal below would then hold additional entries.
    framework().glimmet()->contextCreated();
    game->frames(2);

    game->deactivate();
    EXPECT_FALSE(framework().glimmet()->isStarted());
    // The size changes while the game is inactive, and the view port must have caught up once it
    // is active again.
    game->resize(2728, 1536);
    game->activate();
    EXPECT_TRUE(framework().glimmet()->isStarted());
    EXPECT_EQ(framework().glimmet()->viewPort, (Rect{0, 0, 2728, 1536}));
    EXPECT_THAT(takeJournal(), ElementsAre("addons glimmet_diactive", "glimmet_diactivate", "addons glimmet_active",
                                           "glimmet_active"));
}

TEST_F(StartUp, ThePrerollShowsTheProgressAndLeavesItsBorder) {
    // The screen is 200 wider than the 1364 of the design, which leaves a band of 100 on each
    // side. The picture of 341 x 192 has a quarter of the design's size.
    options.device.screenWidth = 1564;
    options.files["preroll.png"] = pngFile(341, 192, 0x00FF00);
    configuration.preroll = "preroll.png";
    // The border's left half is 0x0000FF and its right half 0xFFFF00. On the screen they change
    // sides: the right half fills the left band and the left half the right one.
    Bitmap border(200, 768, Pixel::of(0x0000FF));
    border.draw(Bitmap(100, 768, Pixel::of(0xFFFF00)), 100, 0);
    configuration.prerollBorder = border;
    boot();
    ini();
    ASSERT_TRUE(game->until([] { return nativeStage().numChildren() == 4; }));
    // The bar is read again after the first form has opened, so the test keeps its own hold on it.
    const auto bar = share(dynamic_cast<Sprite&>(nativeStage().getChildAt(3)));
    EXPECT_FALSE(bar->visible) << "the picture came before any depositary was queued";
    // The bar ends 10 short of the screen's edges: 1564 - 10 = 1554 across and 768 - 10 = 758
    // down.
    EXPECT_NEAR(bar->bounds().right(), 1554, 1e-9);
    EXPECT_NEAR(bar->bounds().bottom(), 758, 1e-9);
    EXPECT_EQ(game->screenshot().at(110, 10), Pixel::of(0x00FF00));

    ASSERT_TRUE(game->until([] { return !openForms().empty(); }));
    EXPECT_GT(bar->getChildByName("begun")->x, -712) << "the hidden bar follows the loading all the same";
    const Bitmap screen = game->screenshot();
    // The picture has left the middle, while the two points in the bands still show the border.
    EXPECT_NE(screen.at(700, 600), Pixel::of(0x00FF00));
    EXPECT_EQ(screen.at(50, 400), Pixel::of(0xFFFF00));
    EXPECT_EQ(screen.at(1500, 400), Pixel::of(0x0000FF));
}

TEST_F(StartUp, APrerollThatFailsOrComesLateCountsButIsNotShown) {
    options.files["late.png"] = pngFile(8, 8);
    configuration.preroll = "late.png";
    configuration.prerollBorder = "missing.png";
    boot();
    record(addons(), {"addons_ready"});
    ini();
    // The preroll is cleared before a frame has run since the start, so the picture, which does
    // exist, comes too late. The border has no file at all. Neither may hold back `addons_ready`.
    addons().clearPreroll();
    game->frames(4);
    EXPECT_THAT(takeJournal(), ElementsAre("addons_ready"));
    EXPECT_EQ(nativeStage().numChildren(), 0);
}

// Claims to have every function, even when `broken`, so a failure shows only in the call itself. A
// call is noted as its name followed by its arguments, such as `setPreloaderProgress[50]`.
struct Page : ScriptBridge {
    bool hasFunction(std::string_view /*name*/) override { return true; }
    Json call(std::string_view name, const Json& arguments) override {
        if (broken)
            throw std::runtime_error("The page is broken");
        journal().push_back(concat(name, arguments.dump()));
        return {};
    }
    void addCallback(std::string_view name, const Owner& /*owner*/,
                     std::function<void(const Json&)> callback) override {
        callbacks[std::string(name)] = std::move(callback);
    }

    bool broken = false;
    std::map<std::string, std::function<void(const Json&)>> callbacks;
};

// Notes the product it is started with and then stays silent, so a test decides when `INITIALIZED`
// comes.
struct Portal : QuorrelApi {
    void ini(const Start& start) override { journal().push_back(start.productId); }
    void navigateTo(QuorrelApiLinks /*link*/) override {}
    void sendTemporaryScore(const std::string&, const std::string&, NumberCrypto) override {}
    void unlockMedal(const std::string&, const std::string&) override {}
};

struct Launching : SmallGame {
    // Replaces the simulation, so extensions and the preloader are added after it.
    void openPage(const std::string& host) {
        options.device = *deviceProfile("browser");
        options.device.programAddress = "https://" + host + "/game/";
        game.emplace(options);
    }
    // A plain `Sprite` takes the place of the game's main class. Each game started is then one
    // child of the preloader, which is what `gamesAfter` counts.
    void addPreloader() {
        preloader =
            nativeStage().addChild(make<Preloader>(std::vector{MainClass::of<Sprite>("ScurrabelMobile")})).get();
    }
    int gamesAfter(int frames) {
        game->frames(frames);
        return preloader->numChildren();
    }

    Preloader* preloader = nullptr;
};

TEST_F(Launching, WithoutAPortalTheGameStartsAFrameAfterItsPackage) {
    openPage("games.example");
    addPreloader();
    EXPECT_EQ(gamesAfter(5), 0);
    runtime().setPackageLoaded(1);
    EXPECT_EQ(gamesAfter(1), 1);
    EXPECT_EQ(gamesAfter(5), 1);
}

TEST_F(Launching, ThePortalStartsTheGame) {
    openPage("games.example");
    runtime().addExtension<QuorrelApi>(make<Portal>());
    runtime().setPackageLoaded(1);
    addPreloader();
    EXPECT_EQ(gamesAfter(5), 0);
    EXPECT_THAT(takeJournal(), ElementsAre("scurrabel"));
    Preloader::quorrelApi()->dispatchEventWith(QuorrelApi::INITIALIZED);
    // No frame runs here: the portal's event itself starts the game.
    EXPECT_EQ(gamesAfter(0), 1);
}

TEST_F(Launching, ThePartnersPageHearsTheProgressAndStartsTheGameOnce) {
    openPage("www.wendle.example");
    const auto page = make<Page>();
    runtime().addExtension<ScriptBridge>(page);
    addPreloader();
    // The share becomes a whole percentage by cutting, not rounding: 0.509 is reported as 50.
    runtime().setPackageLoaded(0.509);
    game->frames();
    runtime().setPackageLoaded(1);
    EXPECT_EQ(gamesAfter(100), 0);
    EXPECT_THAT(takeJournal(), ElementsAre("setPreloaderProgress[50]", "setPreloaderProgress[100]"));
    page->callbacks.at("startGame")({});
    // A page may call twice, and the second call must not start another game.
    page->callbacks.at("startGame")({});
    EXPECT_EQ(gamesAfter(0), 1);
    EXPECT_TRUE(Preloader::onPartnerPage());
}

TEST_F(Launching, APartnersPageWithoutWorkingScriptsDoesNotHoldTheGameUp) {
    for (const bool hasBridge : {false, true}) {
        openPage("wendle.example");
        const auto page = make<Page>();
        page->broken = true;
        if (hasBridge)
            runtime().addExtension<ScriptBridge>(page);
        addPreloader();
        runtime().setPackageLoaded(1);
        // Without a bridge the preloader still waits after 59 frames and gives up within the next
        // three. A bridge that throws ends the wait sooner.
        EXPECT_EQ(gamesAfter(59), hasBridge ? 1 : 0);
        EXPECT_EQ(gamesAfter(3), 1);
    }
}

} // namespace

} // namespace scurrabel
