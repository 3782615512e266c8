/*
 * Builds the small game that the framework tests run: its art, forms, sounds, atlases and test
 * classes, held in memory. The constructor only fills options and configuration, so a test can
 * change either before it starts the game. boot then creates the game, ini hands it the
 * configuration, and runToMenu waits until a form is open and its gate is gone. Test forms and
 * recorded events write to one shared journal, which the tests read and empty.
 */
#include "framework/small_game.h"

#include "bake/pictures/png.h"
#include "display/native_stage.h"
#include "framework/depositary/atlas_depositary.h"
#include "framework/depositary/font_depositary.h"
#include "framework/depositary/media_depositary.h"
#include "framework/depositary/virtual/layout_writer.h"
#include "framework/forms/abstract_form.h"
#include "framework/forms/form_manager.h"
#include "framework/gate/abstract_gate.h"
#include "framework/gate/gates_manager.h"
#include "runtime/runtime.h"
#include "support/art.h"

namespace scurrabel {
namespace {

// The data-name values tie these symbols to the items of the forms description. The tests derive
// positions from the numbers here, such as the shift of 10 in AssetScreen, so moving a shape
// changes what they expect. A hint rectangle gives a symbol its extent without drawing anything.
constexpr const char* art = R"svg(
<g id="AssetPlay"><g data-state="up"><rect width="40" height="20"/></g><g data-state="down"><rect width="40" height="20"/></g></g>
<g id="AssetLogo"><rect data-name="hint" x="-5" y="-2.5" width="40" height="20" fill="none"/></g>
<g id="AssetFlag"><g data-frame=""><rect width="40" height="20"/></g><g data-frame=""><rect width="40" height="20"/></g></g>
<g id="AssetUndrawn"><rect width="10" height="10"/></g>
<g id="AssetPreloader"><rect data-name="hint" width="11" height="11" fill="none"/><circle cx="5" cy="5" r="2"/></g>
<g id="AssetFirstPreroll">
  <rect data-name="hint" width="724" height="24" fill="none"/>
  <g data-name="begun" transform="translate(-712 4)"><rect width="716" height="16"/></g>
</g>
<g id="AssetScreen"><g data-name="form" transform="translate(10 0)">
  <use href="#AssetPlay" data-name="play" transform="translate(300 300)"/>
  <use href="#AssetPlay" data-name="quit" transform="translate(400 300)"/>
  <use href="#AssetLogo" data-name="logo" transform="translate(100 100)"/>
  <use href="#AssetLogo" data-name="corner" transform="scale(2)"/>
  <use href="#AssetFlag" data-name="flag"/>
  <use href="#AssetUndrawn" data-name="undrawn"/>
  <text data-name="title" data-box="0 0 200 50" font-size="30" fill="#ffffff" data-glow="#000000 1 3 8">Settings</text>
</g></g>)svg";

// Several entries are incomplete on purpose of the tests: "absent" has no element in the art,
// "undrawn" no texture, "classless" an unregistered class, and "jammed" a gate that fails and an
// asset that does not exist. Two forms are marked as default, and the game starts with the first,
// "menu".
constexpr const char* formsDescription = R"(<forms>
<form><name>plain</name><default>0</default><class>test.Form</class><asset>AssetScreen</asset></form>
<form><name>menu</name><default>1</default><class>test.Form</class><asset>art.AssetScreen</asset><gate>slow</gate>
  <music>Tune</music>
  <structure>
    <item><name>logo</name><below>1</below></item>
    <item><name>absent</name></item>
    <item><name>undrawn</name></item>
    <item><name>corner</name><top>5</top><bottom>10</bottom><left>5</left><right>20</right></item>
    <item><name>flag</name><framerate>30</framerate></item>
    <item><name>title</name><font><color>0x00FF00</color><uppercase>1</uppercase></font></item>
    <item><name>play</name><sound>Click</sound><caption>Settings</caption><font><size>12</size></font></item>
    <item><name>quit</name></item>
  </structure></form>
<form><name>level</name><default>1</default><class>test.Form</class><asset>AssetScreen</asset><gate>slow</gate></form>
<form><name>jammed</name><class>test.Form</class><asset>AssetNone</asset><gate>broken</gate></form>
<form><name>classless</name><class>test.Nothing</class><asset>AssetScreen</asset></form>
<form><name>popup</name><class>test.Form</class><asset>AssetScreen</asset><popup>1</popup>
  <structure><item><name>play</name><sound>Click</sound></item><item><name>quit</name></item></structure></form>
<form><name>drawer</name><class>test.Form</class><asset>AssetScreen</asset><popup>1</popup>
  <popup_tween>bottom</popup_tween></form>
</forms>)";

/// Its button "quit" closes it.
class JournalForm : public ZelkinGameFrameworkAbstractForm {
    // Entries read "menu closed" or "popup play": the form's name, then the event.
    void note(std::string_view what) { journal().push_back(join(" ", formStructure().name, what)); }

    // Parameters follow without a space, so opening "level" with 3 and 4 gives "level opened3,4".
    void formOpened() override { note(concat("opened", formParams())); }
    void formSetUp() override { note("set up"); }
    void formClosed() override { note("closed"); }
    void formAction(const std::string& buttonName) override {
        // A full-screen form can finish closing inside this call. The note after it then runs on a
        // closed form, which has to stay alive until the handler returns.
        if (buttonName == "quit")
            close(7);
        note(buttonName);
    }
};

class SlowGate : public ZelkinGameFrameworkAbstractGate {
    // Closing and finishing are kept apart, which gives tests a time when the gate is up but the
    // old form is still open, and lets them tell the two gate events apart.
    void engine() override {
        framework().delay(*this, 5, [this] { close(); });
        framework().delay(*this, 10, [this] { finish(); });
    }
};

class BrokenGate : public ZelkinGameFrameworkAbstractGate {
    // An image without a texture makes the gate fail while it is being set up, and the form is
    // then expected to open without it.
    void engine() override { addChild(make<Image>(nullptr)); }
};

DepositaryClass atlasClass(const std::string& name, const Names& atlases, std::string_view layouts) {
    AtlasSources sources{.layouts = parseLayouts(layouts)};
    for (const std::string& atlas : atlases) {
        sources.descriptions.emplace_back(atlas + ".xml");
        // The files are stored only under x2/, so the "@" has to be resolved to that folder when
        // the image is loaded.
        sources.images.emplace_back("@/" + atlas + ".png");
    }
    // The factory runs after this function has returned, so it captures the name and the sources
    // by value. Each call makes a new depositary.
    return {name, [=] { return make<ZelkinGameFrameworkAbstractAtlasDepositary>(name, sources); }};
}

std::string soundLibrary() {
    Bundle sounds;
    // The names are the ones getMedia looks up. The sounds are equally long, so the test of a
    // named channel can count on one having ended after 31 frames.
    for (const char* name : {"Tune", "March", "Click", "Bang"})
        sounds.add(name, simulatedSoundFile(500));
    return sounds.serialise();
}

} // namespace

std::string pngFile(int width, int height, Color color) {
    return encodePng(Bitmap(width, height, Pixel::of(color)));
}

std::string atlasFile(const Names& regions) {
    std::string text = "<TextureAtlas>";
    // Every region covers the same 40 x 20 pixels, the full size of the x2 images. Tests tell
    // regions apart by name and by texture object, not by place.
    for (const std::string& region : regions)
        text += concat("<SubTexture name='", region, "' x='0' y='0' width='40' height='20'/>");
    return text + "</TextureAtlas>";
}

Names& journal() {
    // The local type gives the journal a singleton of its own, apart from any other list of names.
    struct Journal : Names {};
    return Program::singleton<Journal>();
}

Names takeJournal() {
    // Returns the entries and leaves the journal empty, so the next check sees only what happened
    // after this one.
    return std::exchange(journal(), {});
}

void record(EventDispatcher& dispatcher, std::initializer_list<std::string_view> types, const std::string& prefix) {
    // The line is joined now and stored in the listener, which therefore does not depend on the
    // views passed in.
    for (const std::string_view type : types)
        dispatcher.addEventListener(type, runtime(), [line = concat(prefix, type)] { journal().push_back(line); });
}

SmallGame::SmallGame() {
    const SymbolLibrary symbols = artOf(art);
    options.storage = std::make_shared<MemoryStorage>();
    options.embedded = {{"settings.json", R"({"partnerDomain": "wendle.example"})"}};
    // Which atlas holds a region matters to the lookup tests: the logo is in all three, Split is
    // divided between a and b, and Hero is only in c.
    options.files = {{"dep/symbols.pack", symbols.bundle({"AssetPreloader", "AssetFirstPreroll"})},
                     {"media.pack", soundLibrary()},
                     {"a.xml", atlasFile({"AssetPlay0000", "AssetPlay0001", "AssetLogo0000", "Split0000"})},
                     {"b.xml", atlasFile({"AssetFlag0000", "AssetFlag0001", "AssetLogo0000", "Split0001"})},
                     {"c.xml", atlasFile({"AssetLogo0000", "Hero0000"})},
                     {"x2/a.png", pngFile(40, 20)},
                     {"x2/b.png", pngFile(40, 20)},
                     {"x2/c.png", pngFile(40, 20)}};
    configuration = {
        .storePrefix = "test",
        .application = parseXml("<application xmlns='urn:app'><id>org.Small.Game</id><versionNumber>2.1</versionNumber>"
                                "<initialWindow><aspectRatio>landscape</aspectRatio></initialWindow></application>"),
        .formsDescription = parseXml(formsDescription),
        .depositaries = {atlasClass("forms", {"a", "b"}, generateVirtualStructure(symbols, {"AssetScreen"})),
                         {"media",
                          [] {
                              return make<ZelkinGameFrameworkAbstractMediaDepositary>("media", std::nullopt,
                                                                                      "media.pack");
                          }},
                         DepositaryClass::of<ZelkinGameFrameworkAbstractFontDepositary>("font"),
                         atlasClass("game", {"c"}, R"({"Childless": {"t": 0}})")},
        .gates = {GateClass::of<SlowGate>("slow"), GateClass::of<BrokenGate>("broken")},
        .forms = {FormClass::of<JournalForm>("test.Form")}};
}

void SmallGame::boot() {
    // A second boot destroys the earlier game first, so references taken from it must not be used
    // afterwards. The store in options lives on, which is how settings survive a restart.
    game.emplace(options);
    runtime().setPackageLoaded(1);
    ZelkinTraceModule::instance().enableCategory(ZelkinTraceModule::SYSTEM);
    // The positions and sizes in the forms tests are worked out for this resolution.
    framework().setResolution({0, 0, 1364, 768});
}

void SmallGame::ini() {
    // The stage is filled in here and not in the constructor, because no game exists before boot.
    configuration.stage = &nativeStage();
    framework().ini(configuration);
}

void SmallGame::runToMenu() {
    ini();
    // The limit keeps a failed start from hanging the test, and the host's failure text is shown
    // as the reason. A failed assertion leaves only this function, so the caller goes on.
    ASSERT_TRUE(game->until([] { return !openForms().empty(); }, 100)) << game->host.failure.value_or("");
    awaitGate();
}

void SmallGame::awaitGate() {
    // Returns without waiting when no gate is up.
    ASSERT_TRUE(game->until([] { return !ZelkinGameFrameworkGatesManager::instance().active(); }));
}

Names SmallGame::openForms() {
    return ZelkinGameFrameworkFormManager::instance().formNames();
}

ZelkinGameFrameworkAbstractForm& SmallGame::topForm() {
    // At least one form must be open. The result is a plain reference, so a test that looks at a
    // form after closing it has to hold a shared pointer.
    return *ZelkinGameFrameworkFormManager::instance().formsArray().at(openForms().size() - 1);
}

void SmallGame::press(std::string_view buttonName) {
    // Taps the place on the stage where the button is drawn instead of calling the button, so
    // anything lying above it can take the touch. The button must exist on the top form, since the
    // pointer is not checked.
    game->tap(topForm().getFormButtonByName(buttonName)->getBounds(nullptr).centre());
}

} // namespace scurrabel
