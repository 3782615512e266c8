#pragma once

#include "world/controller/notification_bodies.h"
#include "world/view/composite_view.h"

namespace scurrabel {

class PlayInterfaceMode;

/// A widget of the HUD. Its id is its class name.
class PlayInterface : public CompositeView {
public:
    explicit PlayInterface(ViewSetup setup);

    virtual void update(const PlayInterfaceValue&) {}
    /// Null for other widgets.
    virtual PlayInterfaceMode* asModeButton() { return nullptr; }

    /// It is in the middle of a blink.
    bool needBlink = false;
};

} // namespace scurrabel
