/*
 * Picks out the fingers on an object by climbing from each finger's target through its parents.
 */
#include "display/input_events.h"

#include "display/sprite.h"

namespace scurrabel {
namespace {

// The target itself counts, as does each of its ancestors; a touch without a target is on nothing.
bool isOn(const Touch& touch, const DisplayObject& object) {
    for (const DisplayObject* link = touch.target.get(); link; link = link->parent())
        if (link == &object)
            return true;
    return false;
}

} // namespace

std::vector<Touch> TouchEvent::getTouches(const DisplayObject& object) const {
    std::vector<Touch> found = touches;
    std::erase_if(found, [&](const Touch& touch) { return !isOn(touch, object); });
    return found;
}

const Touch* TouchEvent::getTouch(const DisplayObject& object, TouchPhase phase) const {
    for (const Touch& touch : touches)
        if (touch.phase == phase && isOn(touch, object))
            return &touch;
    return nullptr;
}

} // namespace scurrabel
