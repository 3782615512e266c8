#pragma once

#include "display/input_events.h"
#include "game/forms/game_form.h"

namespace scurrabel {

/// Music, sound, language and the player's rating of the game.
class GameSettingsForm : public GameForm {
protected:
    void formOpened() override;
    void formSetUp() override;
    void formAction(const std::string& buttonName) override;

private:
    void addSwitch(std::string_view markerName, bool on, std::function<void(bool)> apply);
    /// The texts that a change of language overwrites.
    void writeOwnTexts();
    static void selectNextLanguage();
    void showRating(unsigned stars);
    void onStarTouch(const TouchEvent& event, unsigned stars);
    static void askForReview();

    std::vector<std::shared_ptr<MovieClip>> _stars;
};

} // namespace scurrabel
