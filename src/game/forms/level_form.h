#pragma once

#include "game/forms/game_form.h"

namespace scurrabel {

/// Hosts the world for one run of the current level.
class GameLevelForm : public GameForm {
public:
    /// The wall-clock time, in milliseconds, at which the latest level form was built.
    static double nStartTime();

protected:
    void formSetUp() override;
    void formAction(const std::string& buttonName) override;
    void formClosed() override;
};

} // namespace scurrabel
