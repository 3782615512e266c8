#pragma once

#include "display/input_events.h"
#include "world/controller/app_value.h"

#include <optional>

namespace scurrabel {

struct LevelModel;

/// Turns touches on the playfield and the arrow keys into the hub's finger actions. It lasts for one level.
///
/// A press gives one first action: a swipe's as soon as it is one, else a click when it lifts or has lasted a moment.
/// Kept down for half a second it gives a hold too, and it always ends in a release.
class GameWorldController : public Owner, public IController {
public:
    GameWorldController();

    void onTouchHandler(const TouchEvent& event);
    void onKeyDownHandler(const KeyboardEvent& event);
    void onKeyUpHandler(const KeyboardEvent& event);

    void createLevel(const LevelModel& levelModel);
    void destroyLevel(const LevelModel& levelModel);

private:
    struct Press {
        Point pStart;
        /// Display frames since it began.
        int delayEndPoint = 0;
        /// Whether its first action, and then its hold, have been sent.
        bool touchEndFlag = false;
        bool holdFlag = false;
    };

    void countFrame();
    void followSwipe(Point location);
    void endPress();

    double _tapFrames;
    double _holdFrames;
    std::optional<Press> _press;
    /// An arrow key is down, so that its auto-repeat and the other arrow are ignored.
    bool _isKeyPressed = false;
};

} // namespace scurrabel
