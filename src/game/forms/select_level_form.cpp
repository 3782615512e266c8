/*
 * Hands the form's container and layout template to a level map engine, goes to the level form
 * when that engine reports a choice, and disposes of the engine on closing.
 */
#include "game/forms/select_level_form.h"

#include "framework/framework.h"

namespace scurrabel {

void GameSelectLevelForm::formOpened() {
    _engine = make<GameSelectLevelEngine>(gameContainer(), required(virtualTemplate()));
    _engine->addEventListener(GameSelectLevelEngine::SELECT_LEVEL, *this, [] { framework().goToForm("level"); });
    hideStoreButtonsOnDevice();
}

void GameSelectLevelForm::formAction(const std::string& buttonName) {
    if (buttonName == "back_btn")
        framework().goToForm("select_type");
    else
        followStoreButton(buttonName);
}

void GameSelectLevelForm::formClosed() {
    _engine->dispose();
}

} // namespace scurrabel
