/*
 * Ties a layout button's life and enabled state to the facade.
 */
#include "world/view/ui/button_game.h"

#include "world/controller/managers/application_facade.h"

namespace scurrabel {

void ButtonGame::create(bool addToStage, Sprite*) {
    alphaWhenDisabled = 1;
    appFacade().registerObject(*this, addToStage);
}

void ButtonGame::destroy(bool removeFromStage) {
    appFacade().removeObject(*this, removeFromStage);
}

void ButtonGame::setEnabledElement(bool enabled) {
    IViewObject::setEnabledElement(enabled);
    // The base call sets only the view's own flag, so the button needs telling too.
    setEnabled(enabled);
}

} // namespace scurrabel
