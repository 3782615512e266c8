#pragma once

#include "game/forms/game_form.h"

namespace scurrabel {

/// Who made the game, with links to what it is built on.
class GameCreditsForm : public GameForm {
protected:
    void formAction(const std::string& buttonName) override;
};

} // namespace scurrabel
