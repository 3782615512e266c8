/*
 * Logs a pressed HUD button's name and ignores events whose target is not a `Button`.
 */
#include "world/controller/play_interface_controller.h"

#include "display/button.h"
#include "runtime/runtime.h"

namespace scurrabel {

void PlayInterfaceController::onTriggered(const Event& event) const {
    if (const auto* button = dynamic_cast<const Button*>(event.target))
        trace(button->name);
}

} // namespace scurrabel
