#pragma once

#include "world/model/game_ids.h"

#include <memory>
#include <vector>

namespace scurrabel {

class PlayInterface;

/// Charges the mode buttons, and makes a widget blink with a heartbeat in the last seconds of what it stands for.
class PlayInterfaceManager {
public:
    /// The seconds that are left at the first blink.
    static constexpr double START_STEP = 2.56;

    /// While an exclusive mode runs no button charges, and the active mode's own is held empty.
    void update(bool isExclusiveModeActive, ModeId activeId, double delta);
    /// Destroys the widgets.
    void clear();

    bool isModeReady(ModeId id) const;
    void disableAllModesIcons();

    /// The first request that comes in time starts the widget's own countdown, and one with more time starts it
    /// again; others are ignored.
    void blinkingIcon(PlayInterface& pi, double time);
    void resetAllBlinking();

private:
    struct Blink {
        std::shared_ptr<PlayInterface> widget;
        double timeLeft;
        std::size_t beats = 0;
    };

    void updateBlinks(double delta);
    void endBlink(std::vector<Blink>::iterator blink);
    void fade(PlayInterface& widget);

    std::vector<Blink> _blinks;
    // Widgets that blink at the same time share these two, and so take turns.
    double _threshold = START_STEP;
    bool _isFadingIn = false;
    bool _isDisabledIconts = false;
};

} // namespace scurrabel
