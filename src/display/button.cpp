/*
 * Shows a picture with a label and turns touches into `Event::TRIGGERED`. Touches set `_down`
 * through `setDown`, which picks the texture, and `paint` reads it to choose the scale. Hit tests
 * answer with the button itself, and its bounds ignore the pressed scale, so the touch area
 * doesn't shrink under the finger.
 */
#include "display/button.h"

#include "display/input_events.h"

namespace scurrabel {
namespace {

/// A finger may slip this far off a button and still press it.
constexpr double slipMargin = 50;

} // namespace

// `_picture` is made first, so a null up state throws there, before the label's arguments read its
// width.
Button::Button(const TexturePtr& upState, std::string text, const TexturePtr& downState)
    : scaleWhenDown(downState ? 1 : 0.9), _picture(addChild(make<Image>(upState))),
      _label(addChild(
          make<TextField>(upState->width(), upState->height(), std::move(text), TextStyle{.autoScale = true}))) {
    useHandCursor = true;
    setStates(upState, downState);
    addEventListener<TouchEvent>(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) { onTouch(event); });
}

void Button::setStates(const TexturePtr& upState, const TexturePtr& downState) {
    _upState = upState;
    _downState = downState ? downState : upState;
    setDown(_down);
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    setDown(false);
}

void Button::setDown(bool down) {
    _down = down;
    _picture->setTexture(down ? _downState : _upState);
}

Rect Button::boundsThrough(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, _upState->width(), _upState->height()});
}

DisplayObject* Button::hitTest(Point local, bool forTouch) {
    return (!forTouch || (visible && touchable)) && boundsThrough({}).contains(local) ? this : nullptr;
}

bool Button::withinReach(Point location) const {
    const Rect area = getBounds(nullptr);
    // A button of 100 by 40 at (200, 300) reaches from (150, 250) to (350, 390), in the
    // coordinates of the tree's top, as the touch locations are.
    return Rect{area.x - slipMargin, area.y - slipMargin, area.width + 2 * slipMargin, area.height + 2 * slipMargin}
        .contains(location);
}

void Button::onTouch(const TouchEvent& event) {
    if (!_enabled)
        return;
    if (event.getTouch(*this, TouchPhase::Began)) {
        setDown(true);
    } else if (const Touch* moved = event.getTouch(*this, TouchPhase::Moved)) {
        // Sliding out of reach lets the button up, and sliding back presses it again.
        setDown(withinReach(moved->location));
    } else if (const Touch* ended = event.getTouch(*this, TouchPhase::Ended)) {
        // Worked out before `setDown(false)` clears `_down`. The event goes last, so its listeners
        // find the button already up.
        const bool pressed = _down && !ended->cancelled && withinReach(ended->location);
        setDown(false);
        if (pressed)
            dispatchEventWith(Event::TRIGGERED, true);
    }
}

void Button::paint(Painter& painter, const Matrix& toOutput, double opacity) {
    const double scale = _down ? scaleWhenDown : 1;
    // Shrinks about the middle: at a scale of 0.9, a width of 100 is shifted right by 5.
    const Matrix aboutCentre{
        scale, 0, 0, scale, _upState->width() * (1 - scale) / 2, _upState->height() * (1 - scale) / 2};
    Sprite::paint(painter, toOutput * aboutCentre, _enabled ? opacity : opacity * alphaWhenDisabled);
}

} // namespace scurrabel
