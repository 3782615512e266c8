#pragma once

#include "game/forms/game_form.h"

namespace scurrabel {

/// What the two forms that end a run have in common.
class GameResultForm : public GameForm {
protected:
    /// The button beats now, and again after every so many frames at 60 a second.
    void pulse(std::string_view buttonName, int period);
    void fadeIn();

    void formAction(const std::string& buttonName) override;
    void formClosed() override;

private:
    static void beat(Button& button, int period);
};

/// Follows a won level. Its one parameter is the run's fruit count.
class GameCompleteForm : public GameResultForm {
protected:
    void formOpened() override;
    void formAction(const std::string& buttonName) override;

private:
    static void playOn();
};

/// Follows a lost run. Its parameters are the run's fruit count and, in the survive pack, the best before it.
class GameLostForm : public GameResultForm {
protected:
    void formOpened() override;

private:
    void showSurviveResult(double fruits, double previousBest);
};

} // namespace scurrabel
