#pragma once

#include "game/forms/game_form.h"

namespace scurrabel {

/// The first screen; its buttons bounce in from below.
class GameMainMenuForm : public GameForm {
protected:
    void formOpened() override;
    void formAction(const std::string& buttonName) override;
    void formClosed() override;
};

} // namespace scurrabel
