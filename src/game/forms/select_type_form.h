#pragma once

#include "game/forms/game_form.h"

namespace scurrabel {

/// The choice between the company's levels and the survive run.
class GameSelectTypeForm : public GameForm {
protected:
    void formAction(const std::string& buttonName) override;
};

} // namespace scurrabel
