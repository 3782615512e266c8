#pragma once

#include "game/forms/game_form.h"

namespace scurrabel {

/// The story before the game. The pictures of a step slide in one after another, stay and fade; after the last step
/// the form acts as if "next_btn" had been pressed.
class GameIntroSlidesForm : public GameForm {
public:
    /// How long a step stays, in frames at 60 a second.
    int delay_show = 120;
    std::vector<std::vector<std::shared_ptr<Image>>> steps;

protected:
    void formOpened() override { ini(); }
    void formAction(const std::string& buttonName) override;
    void formClosed() override { clear(); }

    virtual void ini();
    /// Hides the pictures of those names, and starts the show a little later.
    void prepare(std::initializer_list<std::initializer_list<std::string_view>> pictureNames);

private:
    void clear();
    void start(std::size_t step);
    void stop(std::size_t step);
};

/// The story's end, after the company's last level.
class GameOutroSliderForm : public GameIntroSlidesForm {
protected:
    void ini() override;
    void formAction(const std::string& buttonName) override;
};

} // namespace scurrabel
