/*
 * Starts each button below its place and springs it back, one shortly after another, then hides
 * some of them depending on the platform and the host page. Presses lead to another form, to Game
 * Center on iOS or to a portal page elsewhere.
 */
#include "game/forms/main_menu_form.h"

#include "framework/extensions/game_center_module.h"
#include "framework/framework.h"
#include "framework/preloader.h"
#include "game/games/game_engine.h"
#include "game/links.h"
#include "runtime/tweens.h"

namespace scurrabel {
namespace {

constexpr double buttonDrop = 1000;

} // namespace

void GameMainMenuForm::formOpened() {
    int delay = 20;
    for (const auto& button : formButtons()) {
        button->alpha = 1;
        // std::exchange moves the button down by 1000 and returns the layout's y, which becomes
        // the tween's target.
        const double place = std::exchange(button->y, button->y + buttonDrop);
        tweens().add(*button, {{&button->y, place}, {&button->alpha, 1}},
                     {.time = tweenFrames(30), .delay = tweenFrames(delay), .easing = Easing::OutElastic});
        // The buttons start 5 frames apart: after 20, 25, 30 and so on.
        delay += 5;
    }
    if (framework().isAndroid() || Preloader::onPartnerPage())
        hideItems({"topscore_btn", "medals_btn"});
    if (Preloader::onPartnerPage())
        hideItems({"moregames_btn"});
}

void GameMainMenuForm::formAction(const std::string& buttonName) {
    const bool hasGameCenter = framework().isIOs();
    if (buttonName == "play_btn")
        framework().goToForm("intro");
    else if (buttonName == "settings_btn")
        framework().goToForm("settings");
    else if (buttonName == "topscore_btn" && hasGameCenter)
        addons().gamecenter().showLeaderBoard(GameEngine::IOS_TOP_SCORE_MODE_1);
    else if (buttonName == "topscore_btn")
        openPortalLink(QuorrelApiLinks::TO_GAME_SCORE);
    else if (buttonName == "medals_btn" && hasGameCenter)
        addons().gamecenter().showAchievements();
    else if (buttonName == "medals_btn")
        openPortalLink(QuorrelApiLinks::TO_GAME_ACHIVMENTS);
    else if (buttonName == "moregames_btn")
        openMoreGames();
}

void GameMainMenuForm::formClosed() {
    // The tweens write through pointers into the buttons, so they end with the form.
    tweens().removeAll();
}

} // namespace scurrabel
