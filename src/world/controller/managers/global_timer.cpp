#include "world/controller/managers/global_timer.h"

#include "display/native_stage.h"
#include "world/controller/managers/application_facade.h"
#include "world/model/global_settings.h"

namespace scurrabel {

void GlobalTimer::startTimer() {
    // A clock that is started while it runs must not tick twice a frame.
    stopTimer();
    isPaused = false;
    GlobalSettings::glimmetStage().addEventListener(Event::ENTER_FRAME, *this, [delta = 1 / nativeStage().frameRate] {
        appFacade().sendNotification(NotificationsConsts::TICK_TIMER, delta);
    });
}

void GlobalTimer::stopTimer() {
    isPaused = true;
    GlobalSettings::glimmetStage().removeEventListener(Event::ENTER_FRAME, *this);
}

} // namespace scurrabel
