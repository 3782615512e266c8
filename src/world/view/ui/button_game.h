#pragma once

#include "display/button.h"
#include "world/view/view_object.h"

namespace scurrabel {

/// A button of a gameplay layout. Its owner listens for `Event::TRIGGERED`.
class ButtonGame : public Button, public IViewObject {
public:
    using Button::Button;

    DisplayObject& display() override { return *this; }
    /// Always registers, and goes into its layer whatever container is given.
    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;
    void destroy(bool removeFromStage = false) override;
    void setEnabledElement(bool enabled) override;
    /// Both are ignored: a button keeps to the first gameplay layer and joins no live list.
    void setContType(Layer) override {}
    void setTypeObject(TypeObject) override {}
};

} // namespace scurrabel
