/*
 * Turns the calls of popups and menus into application notifications, so a panel needs no
 * reference to whatever carries them out. The level, game mode or panel id travels as the
 * notification's payload.
 */
#include "world/model/panel_models.h"

#include "world/controller/managers/application_facade.h"

namespace scurrabel {

void PanelModel::restartLevel() {
    appFacade().sendNotification(NotificationsConsts::RESTART_LEVEL);
}

void PopUpModel::closePopUp(std::string_view id) {
    appFacade().sendNotification(NotificationsConsts::REMOVE_POPUP, id);
}

void PopUpModel::nextLevel() {
    appFacade().sendNotification(NotificationsConsts::CHANGE_LEVEL, 1);
}

void PopUpModel::chooseGameMode(GameMode gameMode) {
    appFacade().sendNotification(NotificationsConsts::START_GAME, gameMode);
}

void MenuModel::changeLevel(int lvl) {
    appFacade().sendNotification(NotificationsConsts::CHANGE_LEVEL, lvl);
}

void MenuModel::returnToMain() {
    // The menu's removal is announced under its own class id before the return to the main screen
    // is.
    removeMenu(classId);
    appFacade().sendNotification(NotificationsConsts::RETURN_TO_MAIN);
}

void MenuModel::removeMenu(std::string_view id) {
    appFacade().sendNotification(NotificationsConsts::REMOVE_MENU, id);
}

} // namespace scurrabel
