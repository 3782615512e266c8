/*
 * Checks what the addons offer a game: screen fitting, device classes, delays, loaders, web
 * addresses and the log. A test that needs other options or files sets them before it starts the
 * small game, with `launch` or with `boot` and, where needed, `ini`. Callbacks of delays and
 * loaders write to a shared journal, which is taken after a step of frames, so a test can tell
 * when they ran and in what order.
 */
#include "framework/small_game.h"

#include "display/glimmet.h"
#include "display/text_field.h"
#include "framework/extensions/devices_module.h"
#include "runtime/runtime.h"
#include "runtime/tweens.h"

namespace scurrabel {
namespace {

using Addons = SmallGame;

TEST_F(Addons, FitsTheDesignOntoTheScreen) {
    // The design is 1364 by 768. `no_border` takes the larger scale and cuts: 2048 by 1536 gets 2,
    // so 2728 wide with 340 lost at each side, and the visible design starts at 340 / 2 = 170.
    // `all` takes the smaller scale and leaves bars, such as the 219 beside the picture on 2436 by
    // 1125. A portrait size fits like the same screen turned.
    const struct {
        int width, height;
        const char* scale;
        Rect viewPort;
        double top, left;
    } cases[] = {{2048, 1536, "no_border", {-340, 0, 2728, 1536}, 0, 170},
                 {1536, 2048, "no_border", {-340, 0, 2728, 1536}, 0, 170},
                 {1280, 800, "no_border", {-70, 0, 1421, 800}, 0, 67.19},
                 {1361, 768, "no_border", {-1, 0, 1364, 768}, 0, 1},
                 {2728, 1336, "no_border", {0, -100, 2728, 1536}, 50, 0},
                 {1920, 1080, "all", {1, 0, 1918, 1080}, 0, 0},
                 {2436, 1125, "all", {219, 0, 1998, 1125}, 0, 0},
                 {1136, 640, "all", {0, 0, 1136, 640}, 0, 0}};
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.width);
        options.device.screenWidth = screen.width;
        options.device.screenHeight = screen.height;
        configuration.scale = screen.scale;
        launch();
        EXPECT_EQ(framework().glimmet()->viewPort, screen.viewPort);
        // The edges follow the whole-pixel view port: for 1280 by 800, 70 × 1364 / 1421 is 67.19.
        EXPECT_NEAR(addons().top(), screen.top, 0.01);
        EXPECT_NEAR(addons().bottom(), 768 - screen.top, 0.01);
        EXPECT_NEAR(addons().left(), screen.left, 0.01);
        EXPECT_NEAR(addons().right(), 1364 - screen.left, 0.01);
    }
}

TEST_F(Addons, InABrowserFollowsTheWindowAndNotTheFocus) {
    options.device = *deviceProfile("browser");
    launch();
    game->resize(682, 500);
    game->deactivate();
    // 682 is half of 1364, so 384 of the 500 are used and 58 stay free above and below.
    EXPECT_EQ(framework().glimmet()->viewPort, (Rect{0, 58, 682, 384}));
    EXPECT_TRUE(framework().glimmet()->isStarted());
}

TEST_F(Addons, SortsDevicesIntoClasses) {
    // The web row is `ipad2` although its text names an iPad1,1, and the rows that end in
    // `_unknown` count as fast.
    const struct {
        const char *version, *system, *os, *device;
        bool fast;
    } cases[] = {{"IOS 1", "iPhone OS iPhone4,1", "ios", "iphone4s", false},
                 {"IOS 1", "iPhone OS iPhone5,4", "ios", "iphone5s", true},
                 {"IOS 1", "iPhone OS iPad1,1", "ios", "ipad1", false},
                 {"IOS 1", "iPhone OS iPhone12,1", "ios", "iphone_unknown", true},
                 {"IOS 1", "iPhone OS iPod9,1", "ios", "ipod_unknown", true},
                 {"IOS 1", "iPhone OS x86", "ios", "ipad2", true},
                 {"AND 1", "Linux", "android", "android_unknown", true},
                 {"WEB 1", "Mac iPad1,1", "web", "ipad2", true}};
    for (const auto& device : cases) {
        SCOPED_TRACE(device.system);
        options.device = {.version = device.version, .os = device.system};
        boot();
        ini();
        EXPECT_EQ(addons().os(), device.os);
        EXPECT_EQ(framework().devices().device(), device.device);
        EXPECT_EQ(framework().devices().isHighDevicePerfomance(), device.fast);
    }
}

TEST_F(Addons, DelaysCountOnlyTheFramesOfTheirOwnDisplayList) {
    boot();
    const auto note = [](const char* text) { return [text] { journal().emplace_back(text); }; };
    const auto afterAFrame = [&] {
        game->frames();
        return takeJournal();
    };
    Owner owner;
    addons().delay(owner, 2, note("two"));
    addons().delay(owner, 1, [&] { addons().delay(owner, 0, note("nested")); });
    addons().delay(owner, 0, note("zero"));
    // The temporary owner is gone at the end of this line, and its delay with it, so `orphan` is
    // never heard.
    addons().delay(Owner(), 1, note("orphan"));
    addons().delayNative(owner, 1, note("native"));
    ini();
    // The GPU list counts its first frame only in the next step, so just the native delay is due.
    EXPECT_THAT(afterAFrame(), ElementsAre("native"));
    // The delay of 1 also runs here, unheard; the 0 it asks for waits for the next counted frame.
    EXPECT_THAT(afterAFrame(), ElementsAre("zero"));
    game->deactivate();
    addons().delayNative(owner, 1, note("native"));
    EXPECT_THAT(afterAFrame(), ElementsAre("native"));
    game->activate();
    EXPECT_THAT(afterAFrame(), ElementsAre("two", "nested"));

    // Tweens advance before the delays count; the frame in which a tween's end asks for a delay is not one of its.
    tweens().add(owner, {}, {.time = 1, .onComplete = [&] { addons().delay(owner, 1, note("after the tween")); }});
    EXPECT_THAT(afterAFrame(), IsEmpty());
    EXPECT_THAT(afterAFrame(), ElementsAre("after the tween"));
}

TEST_F(Addons, LoadersCompleteLaterAndWithNullForWhatTheyCannotRead) {
    options.files["junk"] = "<not whole";
    boot();
    for (const std::string path : {"x2/a.png", "junk", "missing", "a.xml"}) {
        // The callbacks run after the loop has moved on, so each keeps its own copy of `path`.
        addons().asyncLoadImage(runtime(), path, [=](const LoadedContent* content) {
            journal().push_back(join(" ", path, "image", content != nullptr));
        });
        addons().asynLoadXML(runtime(), path, [=](const XmlDocument& document) {
            journal().push_back(join(" ", path, "xml", document != nullptr));
        });
    }
    EXPECT_THAT(journal(), IsEmpty());
    game->frames();
    EXPECT_THAT(takeJournal(),
                ElementsAre("x2/a.png image true", "x2/a.png xml false", "junk image false", "junk xml false",
                            "missing image false", "missing xml false", "a.xml image false", "a.xml xml true"));

    // A callback that throws is called once more with null, hence `true` and then `false`.
    addons().asyncLoadImage(runtime(), "media.pack", [](const LoadedContent* content) {
        journal().push_back(toText(std::get_if<Bundle>(content) != nullptr));
        if (content)
            throw std::runtime_error("Refused");
    });
    // The paths are tried in turn, and the callback hears only of the first that can be read.
    addons().asynLoadXMLByPathes(runtime(), {"missing", "junk", "a.xml"}, [](const XmlDocument& document) {
        journal().emplace_back(document->document_element().name());
    });
    game->frames(3);
    EXPECT_THAT(takeJournal(), ElementsAre("true", "false", "TextureAtlas"));
}

TEST_F(Addons, OpensOnlyWebAddresses) {
    boot();
    addons().getUrl("file:///etc/passwd");
    addons().getUrl("https://maker.example/");
    EXPECT_THAT(game->host.openedUrls, ElementsAre("https://maker.example/"));
    EXPECT_EQ(timesLogged("Error getUrl! file:"), 1);
}

TEST_F(Addons, TheLogWritesEnabledCategoriesAndItsOverlayShowsTheConsole) {
    launch();
    auto& module = addons().trace_module();
    module.iniLogArea();
    game->host.logLines.clear();
    // Enabling counts: the category was on already, so after this it takes two calls of
    // `disableCategory` to silence it.
    module.enableCategory("system");
    framework().log("iniForm", 1.5);
    module.disableCategory("system");
    module.log("system", "still", true);
    module.disableCategory("system");
    module.log("system", "silent");
    module.log("console", "ACTIVATE", 60);
    EXPECT_THAT(game->host.logLines, ElementsAre("system iniForm,1.5", "system still true"));

    // The overlay is the stage's last child, so it lies on top; the `console` line goes to it and
    // not to the host's log.
    const auto& overlay = dynamic_cast<TextField&>(*framework().glimmet()->stage().children().back());
    EXPECT_EQ(overlay.text(), "logconsole,ACTIVATE,60\n");
    // 10 units past the design's width of 1364, so out of sight until a tap in the top right
    // corner.
    EXPECT_EQ(overlay.x, 1374);
    game->tap({1360, 5});
    EXPECT_EQ(overlay.x, 20);
}

} // namespace

} // namespace scurrabel
