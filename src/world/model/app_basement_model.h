#pragma once

#include "runtime/event_dispatcher.h"
#include "world/controller/app_value.h"
#include "world/model/game_ids.h"

namespace scurrabel {

/// The world root's model, through which mode buttons and keys ask for a mode.
class AppBasementModel : public EventDispatcher, public IModel {
public:
    void activateMode(ModeId id);
    /// Announces `GameEvents::CHANGE_LEVEL` with the step.
    void changeLevel(int lvl = 0);

    int maxLevel = 0;
};

} // namespace scurrabel
