/*
 * Declares the form that holds the level map's engine.
 */
#pragma once

#include "game/forms/game_form.h"
#include "game/games/selectlevel/select_level_engine.h"

namespace scurrabel {

/// The level map.
class GameSelectLevelForm : public GameForm {
protected:
    void formOpened() override;
    void formAction(const std::string& buttonName) override;
    void formClosed() override;

private:
    // Null until formOpened() makes it; formClosed() uses it without a check.
    std::shared_ptr<GameSelectLevelEngine> _engine;
};

} // namespace scurrabel
