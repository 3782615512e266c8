#pragma once

#include "display/display_object.h"

namespace scurrabel {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger. It belongs to the object that it began on until it lifts, wherever it moves.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In the stage's coordinates.
    Point location;
    std::shared_ptr<DisplayObject> target;
    /// The touch ended because the program lost the finger, and not because it lifted: a button ignores it.
    bool cancelled = false;

    Point locationIn(const DisplayObject& space) const { return space.globalToLocal(location); }
};

/// One finger has begun, moved or ended. The event bubbles from that finger's target and lists every finger.
struct TouchEvent : Event {
    static constexpr std::string_view TOUCH = "touch";
    /// Plain events on the object that a pointer reaches or leaves while it is not pressed. They do not bubble.
    static constexpr std::string_view HOVER = "hover";
    static constexpr std::string_view HOVER_OUT = "hoverOut";

    explicit TouchEvent(std::vector<Touch> touches) : Event(TOUCH, true), touches(std::move(touches)) {}

    /// The fingers on the object or on anything below it, oldest first.
    std::vector<Touch> getTouches(const DisplayObject& object) const;
    /// The first of them in that phase, or null.
    const Touch* getTouch(const DisplayObject& object, TouchPhase phase) const;

    std::vector<Touch> touches;
};

/// Reaches every object on the GPU stage that listens, the stage first.
struct KeyboardEvent : Event {
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    /// Digits and letters have the codes of their upper-case characters.
    static constexpr int LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;

    KeyboardEvent(std::string_view type, int keyCode) : Event(type), keyCode(keyCode) {}

    int keyCode;
};

} // namespace scurrabel
