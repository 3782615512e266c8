/*
 * Keeps two buttons, shows the one that matches the state, and flips the state on a tap. The
 * constructor checks the textures and schedules build(), which fills the list, shows the state and
 * starts the events. Until then the list is empty, so iniEvents() and clearEvents() find nothing
 * to work on.
 */
#include "framework/ui/toggle_switch.h"

#include "framework/framework.h"

#include <stdexcept>

namespace scurrabel {
namespace {

constexpr int buildDelay = 2;

} // namespace

ZelkinGameToggleSwitche2::ZelkinGameToggleSwitche2(const TexturePtr& on, const TexturePtr& off, bool selected)
    : _isSelected(selected) {
    if (!on || !off)
        throw std::invalid_argument("A toggle switch needs two textures");
    // The textures are captured by value, which keeps them alive through the delay.
    framework().delay(*this, buildDelay, [this, on, off] { build(on, off); });
}

void ZelkinGameToggleSwitche2::build(const TexturePtr& on, const TexturePtr& off) {
    for (const TexturePtr& texture : {on, off}) {
        _buttons.push_back(addChild(make<Button>(texture)));
        _buttons.back()->scaleWhenDown = 1;
    }
    showState();
    iniEvents();
}

void ZelkinGameToggleSwitche2::showState() {
    // Needs the filled list, as front() and back() are undefined on an empty one.
    _buttons.front()->visible = _isSelected;
    _buttons.back()->visible = !_isSelected;
}

void ZelkinGameToggleSwitche2::iniEvents() {
    // Without this a second call would leave two listeners, and one tap would flip the state
    // twice, back to where it was.
    clearEvents();
    for (const auto& button : _buttons) {
        button->touchable = true;
        button->addEventListener(Event::TRIGGERED, *this, [this] {
            _isSelected = !_isSelected;
            showState();
            // Sent last, so that a listener already reads the new state from selected().
            dispatchEventWith(Event::CHANGE);
        });
    }
}

void ZelkinGameToggleSwitche2::clearEvents() {
    for (const auto& button : _buttons)
        button->removeEventListeners(*this);
}

void ZelkinGameToggleSwitche2::dispose() {
    _buttons.clear();
    removeChildren(true);
    Sprite::dispose();
}

void ZelkinGameToggleSwitche2::removeFromParent(bool dispose) {
    this->dispose();
    Sprite::removeFromParent(dispose);
}

} // namespace scurrabel
