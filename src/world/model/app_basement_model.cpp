/*
 * Sends a mode request over the world bus, but announces a level step as an event of the model
 * itself.
 */
#include "world/model/app_basement_model.h"

#include "world/controller/events/game_events.h"
#include "world/controller/managers/application_facade.h"

namespace scurrabel {

void AppBasementModel::activateMode(ModeId id) {
    appFacade().sendNotification(NotificationsConsts::ACTIVATE_MODE, id);
}

void AppBasementModel::changeLevel(int lvl) {
    dispatchEventWith(GameEvents::CHANGE_LEVEL, false, lvl);
}

} // namespace scurrabel
