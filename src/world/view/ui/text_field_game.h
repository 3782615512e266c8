#pragma once

#include "display/text_field.h"
#include "world/view/view_object.h"

namespace scurrabel {

/// A text field of a gameplay layout.
class TextFieldGame : public TextField, public IViewObject {
public:
    TextFieldGame(double width, double height, std::string text = {}, TextStyle style = {});

    DisplayObject& display() override { return *this; }
    /// Always registers, and goes into its layer whatever container is given.
    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;
    void destroy(bool removeFromStage = false) override;
    /// Ignored: a text field joins no live list.
    void setTypeObject(TypeObject) override {}
};

} // namespace scurrabel
