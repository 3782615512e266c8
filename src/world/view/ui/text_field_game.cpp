/*
 * Puts a layout text field on the interface layer and lets the facade register and remove it.
 */
#include "world/view/ui/text_field_game.h"

#include "world/controller/managers/application_facade.h"

namespace scurrabel {

TextFieldGame::TextFieldGame(double width, double height, std::string text, TextStyle style)
    : TextField(width, height, std::move(text), std::move(style)) {
    setContType(Layer::Interface);
}

void TextFieldGame::create(bool addToStage, Sprite*) {
    appFacade().registerObject(*this, addToStage);
    // Touches go through the text to whatever lies behind it.
    touchable = false;
}

void TextFieldGame::destroy(bool removeFromStage) {
    appFacade().removeObject(*this, removeFromStage);
}

} // namespace scurrabel
