/*
 * Checks the life of forms: how they are built from art and description, replaced behind a gate,
 * stacked as popups and closed, along with two controls shown over them. Tests steer the game
 * through goToForm, taps and counted frames. They then read the list of open forms and the
 * journal, to which the test forms write their hooks, so the order of entries is the order of
 * events. Helpers empty the journal first, leaving only what the test itself caused.
 */
#include "framework/small_game.h"

#include "display/glimmet.h"
#include "framework/depositary/depositary_manager.h"
#include "framework/forms/abstract_form.h"
#include "framework/forms/form_manager.h"
#include "framework/localisation/localisation.h"
#include "framework/ui/toggle_switch.h"
#include "framework/view/busy_sprite.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

struct Forms : SmallGame {
    void openMenu() {
        launch();
        takeJournal();
    }
    /// Opens a popup and lets it come to rest.
    std::shared_ptr<ZelkinGameFrameworkAbstractForm> popUp(std::string_view name) {
        // A popup is listed at once but still moves into place, so the frames must pass before its
        // buttons are tapped. The shared pointer returned keeps the form alive, which lets a test
        // ask for disposed() after it has closed.
        framework().goToForm(name);
        game->frames(50);
        takeJournal();
        return share(topForm());
    }
    static unsigned popups() { return ZelkinGameFrameworkFormManager::instance().popupsAmount(); }
};

/// Opens a popup from its hook, or closes in it.
class EagerForm : public ZelkinGameFrameworkAbstractForm {
    void formOpened() override {
        if (formStructure().name == "level")
            framework().goToForm("popup");
        else if (formStructure().name == "plain")
            close();
    }
};

TEST_F(Forms, ItemsAreBuiltFromTheArtAndTheEntry) {
    options.device.screenWidth = 1024;
    configuration.scale = "no_border";
    openMenu();
    const auto& menu = topForm();

    const auto logo = menu.getFormImageByName("logo");
    EXPECT_EQ(logo->parent(), &menu.formContainerBelow());
    // The art gives 100 + 10 (shift of the form) - 5 (hint) = 105 across, and 100 - 2.5 = 97.5
    // down, rounded to 98.
    EXPECT_EQ(logo->getBounds(nullptr), (Rect{105, 98, 40, 20}));
    // With no_border a 1024 wide screen cuts (1364 - 1024) / 2 = 170 from each side, so the
    // visible right edge is 1194. The entry's right and bottom distances win over its left and
    // top. Scaling by 2 makes the picture 80 x 40.
    EXPECT_EQ(menu.getFormImageByName("corner")->bounds(), (Rect{1194 - 20 - 80, 768 - 10 - 40, 80, 40}));
    EXPECT_EQ(timesLogged("don't have 'absent'"), 1);
    EXPECT_EQ(timesLogged("Error. iniFormElement. 'AssetUndrawn'"), 1);
    // The symbol is in the art but has no region in an atlas, so no image is made for it.
    EXPECT_EQ(menu.getFormImageByName("undrawn"), nullptr);

    const auto flag = menu.getFormMovieByName("flag");
    const int frame = flag->currentFrame();
    // At 30 pictures a second two game frames make one step. The flag has only two pictures, so a
    // second step could bring the first one back.
    game->frames(2);
    EXPECT_NE(flag->currentFrame(), frame);

    const auto title = menu.getFormTextFieldByName("title");
    // The colour comes from the entry, while the size and the glow, which it does not mention,
    // stay as drawn.
    EXPECT_EQ(title->style().color, 0x00FF00u);
    EXPECT_EQ(title->style().fontSize, 30);
    EXPECT_EQ(title->style().filters.size(), 1u);
    framework().localisation().setLanguage("RUS");
    // Uppercase is set for the title alone, so the button below shows the same word in normal
    // case.
    EXPECT_EQ(title->text(), "НАСТРОЙКИ");
    EXPECT_EQ(menu.getFormButtonByName("play")->text(), "Настройки");
}

// While the gate is still closing, a second full-screen form is refused with a log line, but a
// popup opens over the old form. Once the gate has closed, the old forms close, the new one opens,
// and only then is the close event seen.
TEST_F(Forms, AFullScreenFormReplacesAllOthersBehindItsGate) {
    openMenu();
    record(framework(), {"game_gate_close", "game_gate_finish"});
    framework().goToForm("level", {3, 4});
    framework().goToForm("plain", {9});
    framework().goToForm("popup");
    EXPECT_EQ(timesLogged("Warnign ini Form 'plain'"), 1);
    EXPECT_THAT(openForms(), ElementsAre("menu", "popup"));
    awaitGate();
    EXPECT_THAT(takeJournal(), ElementsAre("popup opened", "popup set up", "menu closed", "popup closed",
                                           "level opened3,4", "level set up", "game_gate_close", "game_gate_finish"));
    EXPECT_EQ(popups(), 0u);
    EXPECT_EQ(framework().gateContainer()->numChildren(), 0);

    const std::weak_ptr<Owner> first = topForm().weak_from_this();
    // Asking for the form that is already open builds a new instance. The weak pointer shows that
    // nothing keeps the old one.
    framework().goToForm("level");
    awaitGate();
    EXPECT_TRUE(first.expired());
    EXPECT_THAT(openForms(), ElementsAre("level"));
}

TEST_F(Forms, ABadRequestOrGateLeavesTheGameUsable) {
    openMenu();
    framework().goToForm("nowhere");
    framework().goToForm("classless");
    EXPECT_EQ(timesLogged("Error: Form 'nowhere' is not found"), 1);
    EXPECT_THAT(openForms(), ElementsAre("menu"));

    // Neither a gate that fails nor a missing asset stops the form. It opens immediately, as does
    // "plain", which names no gate, so no wait is needed here.
    framework().goToForm("jammed");
    EXPECT_THAT(openForms(), ElementsAre("jammed"));
    EXPECT_EQ(timesLogged("Gate class 'broken'"), 1);
    EXPECT_EQ(timesLogged("Warning. Structure don't exist"), 1);
    framework().goToForm("plain");
    EXPECT_THAT(openForms(), ElementsAre("plain"));
    EXPECT_EQ(timesLogged("Gate '' is not exist"), 1);
    EXPECT_EQ(framework().gateContainer()->numChildren(), 0);
}

TEST_F(Forms, PopupsStackAndOnlyTheLowestDimsTheScreen) {
    openMenu();
    const auto lower = popUp("popup");
    // Repeating the request for the popup on top leaves a single "popup" in the list.
    framework().goToForm("popup");
    const auto upper = popUp("drawer");
    EXPECT_THAT(openForms(), ElementsAre("menu", "popup", "drawer"));
    EXPECT_EQ(lower->getChildAt(0).alpha, 0.5);
    EXPECT_EQ(upper->getChildAt(0).alpha, 0);
    EXPECT_EQ(upper->bounds(), (Rect{0, 0, 1364, 768}));
    // This is the middle of "play" in the forms underneath: it spans 310 to 350 by 300 to 320. The
    // drawer covers the screen and keeps the tap from them.
    game->tap({330, 310});
    EXPECT_THAT(takeJournal(), IsEmpty());

    upper->close();
    game->frames(15);
    // The count drops and the lower popup becomes active before the closing popup's 30 frames are
    // over.
    EXPECT_EQ(popups(), 1u);
    EXPECT_TRUE(lower->activated);

    const auto twin = popUp("popup");
    lower->close();
    game->frames(29);
    EXPECT_FALSE(lower->disposed());
    game->frames();
    EXPECT_TRUE(lower->disposed());
    EXPECT_EQ(&topForm(), twin.get());
}

TEST_F(Forms, WhatAFormsHookOpensLiesAboveItAndWhatItClosesIsGone) {
    // JournalForm is already registered under this name. The later entry is the one used.
    configuration.forms.push_back(FormClass::of<EagerForm>("test.Form"));
    openMenu();
    framework().goToForm("level");
    awaitGate();
    EXPECT_THAT(openForms(), ElementsAre("level", "popup"));
    EXPECT_FALSE(ZelkinGameFrameworkFormManager::instance().formsArray().front()->activated);
    EXPECT_TRUE(topForm().activated);

    framework().goToForm("plain");
    EXPECT_THAT(openForms(), IsEmpty());
    EXPECT_EQ(popups(), 0u);
}

// The button handler calls close and then goes on using the form. The popup closes only after its
// animation, so "popup quit" comes before "7". The menu closes within the call, so there the order
// is reversed.
TEST_F(Forms, AFormMayCloseInsideItsOwnButtonsEvent) {
    for (const char* device : {"ios", "browser"}) {
        SCOPED_TRACE(device);
        options.device = *deviceProfile(device);
        openMenu();
        framework().addEventListener("game_form_close", runtime(), [](const Event& event) {
            journal().push_back(toText(std::any_cast<int>(event.dataAs<FormClose>().value)));
        });
        popUp("popup");
        press("play");
        press("quit");
        // The popup is already closing, so this press neither reaches the form nor plays the
        // click.
        press("play");
        game->frames(30);
        EXPECT_THAT(takeJournal(), ElementsAre("popup play", "popup quit", "7", "popup closed"));
        // The menu's tune and one click.
        EXPECT_EQ(game->host.audio().played.size(), 2u);

        press("quit");
        EXPECT_THAT(takeJournal(), ElementsAre("7", "menu closed", "menu quit"));
        EXPECT_THAT(openForms(), IsEmpty());
    }
}

TEST_F(Forms, AClosingPopupThatIsReplacedClosesOnce) {
    openMenu();
    const auto popup = popUp("popup");
    popup->close();
    // Twenty frames fall short of the 30 a popup needs to close, so the replacement meets it
    // halfway. The closed hook must still run once, even with another close call.
    game->frames(20);
    framework().goToForm("plain");
    popup->close();
    game->frames(40);
    EXPECT_THAT(takeJournal(), ElementsAre("menu closed", "popup closed", "plain opened", "plain set up"));
}

TEST_F(Forms, AToggleSwitchFlipsOnceATapFromItsSecondFrame) {
    openMenu();
    const Textures pictures = framework().depositary().getTextures({}, "AssetPlay");
    const auto toggle = topForm().addChild(make<ZelkinGameToggleSwitche2>(pictures[0], pictures[1], true));
    make<ZelkinGameToggleSwitche2>(pictures[0], pictures[1], true)->dispose();
    record(*toggle, {Event::CHANGE});
    // The first tap falls in the frame of creation and is ignored. The two after the next frame
    // each flip the switch, which makes two change events for three taps.
    game->tap({5, 5});
    EXPECT_TRUE(toggle->selected());
    game->frames();
    game->tap({5, 5});
    EXPECT_FALSE(toggle->selected());
    EXPECT_FALSE(toggle->getChildAt(0).visible);
    game->tap({5, 5});
    EXPECT_THAT(takeJournal(), ElementsAre("change", "change"));
    // The switch disposes itself on removal even though false is passed.
    toggle->removeFromParent(false);
    EXPECT_TRUE(toggle->disposed());
}

TEST_F(Forms, TheBusyOverlayTakesEveryTouchUntilItIsDisposed) {
    openMenu();
    // The overlay puts itself over the forms when created; the test adds it to no container.
    const auto busy = ZelkinBusySprite::create();
    press("play");
    game->frames(14);
    EXPECT_THAT(takeJournal(), IsEmpty());
    EXPECT_EQ(busy->getChildAt(0).alpha, 0.5);
    EXPECT_NEAR(toDegrees(busy->getChildAt(1).rotation), 150, 1e-9);
    busy->dispose();
    press("play");
    EXPECT_THAT(takeJournal(), ElementsAre("menu play"));
}

} // namespace

} // namespace scurrabel
