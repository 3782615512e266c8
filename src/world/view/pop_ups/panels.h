#pragma once

#include "world/view/composite_view.h"

namespace scurrabel {

/// A layout of buttons on the interface layer. Its model is a `PanelModel`, and presses go to its `PanelController`.
class Panel : public CompositeView {
public:
    explicit Panel(ViewSetup setup);

private:
    void onTriggered(const Event& event);
};

/// The clock stands still while a popup is open, and runs on behind a menu.
class PopUp : public Panel {
public:
    using Panel::Panel;
};

class Menu : public Panel {
public:
    using Panel::Panel;
};

} // namespace scurrabel
