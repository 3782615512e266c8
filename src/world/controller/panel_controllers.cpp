/*
 * Matches a pressed button's name to a call of the panel's model; a name that no branch knows does
 * nothing.
 */
#include "world/controller/panel_controllers.h"

namespace scurrabel {

using namespace GameIDs;

void PopUpController::onTriggered(std::string_view buttonName, std::string_view panelId) {
    if (buttonName == BUTTON_CLOSE) {
        _model->closePopUp(panelId);
    } else if (buttonName == BUTTON_RESTART) {
        _model->restartLevel();
    } else if (buttonName == BUTTON_LEVEL_UP) {
        _model->nextLevel();
    } else if (buttonName == BUTTON_COMPANY || buttonName == BUTTON_SURVIVE) {
        // Only two names reach this branch, so whatever is not `BUTTON_COMPANY` means `Survive`.
        // The popup closes once the model has the choice, while restart and level-up call no
        // `closePopUp` here.
        _model->chooseGameMode(buttonName == BUTTON_COMPANY ? GameMode::Company : GameMode::Survive);
        _model->closePopUp(panelId);
    }
}

void MenuController::onTriggered(std::string_view buttonName, std::string_view) {
    if (buttonName == BUTTON_LEVEL_UP)
        _model->changeLevel(1);
    else if (buttonName == BUTTON_LEVEL_DOWN)
        _model->changeLevel(-1);
    else if (buttonName == BUTTON_RESTART)
        _model->restartLevel();
    else if (buttonName == BUTTON_RETURN)
        _model->returnToMain();
}

} // namespace scurrabel
