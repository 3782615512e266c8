#pragma once

#include "world/view/level_elements/level_element.h"

namespace scurrabel {

/// The dial that lies over a mode button while it charges, and is hidden once it has.
class TimerSectors : public GamePlayObject {
public:
    static constexpr std::string_view NAME = "TimerSectors";

    explicit TimerSectors(ViewSetup setup = {NAME, make<LevelElementModel>()});

    /// Shows an empty dial whose frames share the seconds of a full charge.
    void createSectors(double time);
    void createTimer();
    /// Empties, hides and stops the dial.
    void cleanTimer();
    bool isCallDownFinish() const { return _clip && !_clip->visible; }
    void destroy(bool removeFromStage = false) override;

    /// It charges.
    bool inProcess = false;

private:
    void tickTimer(double delta) override;
    void dropClip();

    std::shared_ptr<MovieClip> _clip;
    double _frameTime = 0;
    double _frameTimeLeft = 0;
};

} // namespace scurrabel
