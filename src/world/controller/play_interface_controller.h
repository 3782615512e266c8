#pragma once

#include "runtime/event_dispatcher.h"
#include "world/controller/element_controllers.h"
#include "world/model/play_interface_model.h"

namespace scurrabel {

/// The controller of a HUD widget. Touches on the mode buttons go to `AppBasementController` instead.
struct PlayInterfaceController : RecordController<PlayInterfaceModel> {
    using RecordController::RecordController;

    /// Logs the name of the button.
    void onTriggered(const Event& event) const;
};

} // namespace scurrabel
