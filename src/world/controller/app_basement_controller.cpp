/*
 * Turns a fresh touch on a mode button, or one of the keys 1 to 3, into a request to the shared
 * model. A touch takes its mode from the button found around the touched object, while the keys
 * have fixed modes.
 */
#include "world/controller/app_basement_controller.h"

#include "world/controller/managers/engine_manager.h"
#include "world/model/app_basement_model.h"
#include "world/utils/game_utils.h"
#include "world/view/play_interface/play_interface_mode.h"

namespace scurrabel {

void AppBasementController::onTouchHandlerIntefrace(const TouchEvent& event, const Sprite& container) {
    const std::vector<Touch> touches = event.getTouches(container);
    // With exactly one touch front() exists, and later phases of the same touch don't ask again.
    if (touches.size() != 1 || touches.front().phase != TouchPhase::Began)
        return;
    const auto* button = GameUtils::getParentObjectByClass<PlayInterfaceMode>(*touches.front().target);
    if (button && !EngineManager::getInstance().isCanActivateMode())
        _model->activateMode(button->mode);
}

void AppBasementController::onKeyDownHandler(const KeyboardEvent& event) {
    switch (event.keyCode) {
    case '1': _model->activateMode(ModeId::Strike); break;
    case '2': _model->activateMode(ModeId::Borov); break;
    case '3': _model->activateMode(ModeId::Fly); break;
    default: break;
    }
}

} // namespace scurrabel
