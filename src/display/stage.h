#pragma once

#include "display/input_events.h"
#include "display/sprite.h"
#include "runtime/bitmap.h"

namespace scurrabel {

/// The top of a display list. It announces `Event::RESIZE` when the screen's size changes.
class Stage : public Sprite {
public:
    double stageWidth = 0;
    double stageHeight = 0;
    Color color = 0x000000;

    /// Announces `Event::ENTER_FRAME` to every object on the stage, the stage first.
    void advanceTime(double seconds);
    /// Delivers one finger's change, given in stage coordinates. A touch that begins on nothing goes to the stage.
    void touch(int id, TouchPhase phase, Point location, bool cancelled = false);
    /// The object on which a finger that is down began; null for one that is not down.
    DisplayObject* touchTarget(int id) const;
    bool holdsTouch(int id) const { return touchTarget(id) != nullptr; }
    void cancelTouches();

private:
    Stage* asStage() const override { return const_cast<Stage*>(this); }

    std::vector<Touch> _touches;
    /// Kept between frames, so that a frame allocates nothing.
    std::vector<std::shared_ptr<DisplayObject>> _frameListeners;
};

} // namespace scurrabel
