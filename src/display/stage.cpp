/*
 * Sends out the frame event and follows fingers. `_touches` has one entry for each finger that is
 * down, and the target found when it began receives all its later changes, wherever the finger
 * goes.
 */
#include "display/stage.h"

#include <algorithm>

namespace scurrabel {

void Stage::advanceTime(double seconds) {
    // The buffer is moved out, so a listener that advances the stage again works on another
    // vector. Clearing it afterwards drops the shares but keeps the memory.
    auto listeners = std::move(_frameListeners);
    collectListeners(Event::ENTER_FRAME, listeners);
    Event event(Event::ENTER_FRAME, false, seconds);
    for (const auto& listener : listeners)
        listener->dispatchEvent(event);
    listeners.clear();
    _frameListeners = std::move(listeners);
}

DisplayObject* Stage::touchTarget(int id) const {
    for (const Touch& touch : _touches)
        if (touch.id == id)
            return touch.target.get();
    return nullptr;
}

void Stage::touch(int id, TouchPhase phase, Point location, bool cancelled) {
    if (phase == TouchPhase::Began) {
        // A finger that begins twice has its first touch cancelled; for a new finger this call
        // finds no entry and returns.
        touch(id, TouchPhase::Ended, location, true);
        _touches.push_back({.id = id});
    }
    const auto finger = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == id; });
    if (finger == _touches.end())
        return;

    if (phase == TouchPhase::Began) {
        DisplayObject* hit = hitTest(location, true);
        // The stage takes no share in itself, which would keep it for ever.
        finger->target = hit ? share(*hit) : std::shared_ptr<DisplayObject>(std::shared_ptr<void>(), this);
    }
    *finger = {id, phase, location, finger->target, cancelled};
    // Held apart, because the entry may be erased below and listeners may change `_touches`.
    const auto target = finger->target;
    TouchEvent event(_touches);
    finger->phase = TouchPhase::Stationary;
    if (phase == TouchPhase::Ended)
        _touches.erase(finger);
    target->dispatchEvent(event);
}

void Stage::cancelTouches() {
    while (!_touches.empty())
        touch(_touches.front().id, TouchPhase::Ended, _touches.front().location, true);
}

} // namespace scurrabel
