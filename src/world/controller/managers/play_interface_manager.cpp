/*
 * Looks after the play screen's widgets on each tick: it starts or stops the charging of the mode
 * buttons, then advances the blinks that warn of an end. A blink enters through blinkingIcon,
 * counts down by itself, and beats up to three times with a sound and a fade. A completed level
 * ends the blinks, disables the buttons once and lets no new blink in.
 */
#include "world/controller/managers/play_interface_manager.h"

#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/storage_objects.h"
#include "world/utils/world_sounds.h"
#include "world/view/play_interface/play_interface_mode.h"

namespace scurrabel {

namespace {

constexpr std::array heartbeats{Sfx::FirstHeartbeat, Sfx::SecondHeartbeat, Sfx::LastHeartbeat};
constexpr double beatInterval = 0.85;
constexpr double fadeSteps = 10;

template <class Action>
void forEachModeButton(const Action& action) {
    for (const auto& widget : StorageObjects::getInstance().arrPlInterface.walk())
        if (PlayInterfaceMode* button = widget->asModeButton())
            action(*button);
}

void stopBlinking(PlayInterface& widget) {
    widget.needBlink = false;
    widget.alpha = 1;
}

} // namespace

void PlayInterfaceManager::update(bool isExclusiveModeActive, ModeId activeId, double delta) {
    forEachModeButton([&](PlayInterfaceMode& button) {
        if (!isExclusiveModeActive && !button.isReady())
            button.startTimer();
        else
            button.stopTimer();
        // Repeated on each tick, which is what holds the button empty for as long as its mode
        // runs.
        if (button.mode == activeId)
            button.restart();
    });
    updateBlinks(delta);
    if (!_isDisabledIconts && LevelsManager::getInstance().isLevelCompleted()) {
        disableAllModesIcons();
        _isDisabledIconts = true;
    }
}

void PlayInterfaceManager::clear() {
    _blinks.clear();
    for (const auto& widget : StorageObjects::getInstance().arrPlInterface.walk())
        widget->destroy(true);
}

bool PlayInterfaceManager::isModeReady(ModeId id) const {
    // Stays false when the mode has no button.
    bool isReady = false;
    forEachModeButton([&](const PlayInterfaceMode& button) { isReady |= button.mode == id && button.isReady(); });
    return isReady;
}

void PlayInterfaceManager::disableAllModesIcons() {
    resetAllBlinking();
    forEachModeButton([](PlayInterfaceMode& button) { button.setEnabled(false); });
}

void PlayInterfaceManager::blinkingIcon(PlayInterface& pi, double time) {
    const auto isOfWidget = [&](const Blink& blink) { return blink.widget->id == pi.id; };
    if (LevelsManager::getInstance().isLevelCompleted()) {
        resetAllBlinking();
        return;
    }
    // A countdown that starts again, as a second magnet's does, warns before its new end and not before the old one.
    if (const auto blink = std::find_if(_blinks.begin(), _blinks.end(), isOfWidget);
        blink != _blinks.end() && time > blink->timeLeft)
        endBlink(blink);
    // With 2.56 seconds or less left, a widget without an entry gets none. The entry shares
    // ownership, so the widget lives at least as long as its blink.
    if (time > START_STEP && std::none_of(_blinks.begin(), _blinks.end(), isOfWidget))
        _blinks.push_back({share(pi), time});
}

void PlayInterfaceManager::resetAllBlinking() {
    for (const Blink& blink : _blinks)
        stopBlinking(*blink.widget);
    _blinks.clear();
    _threshold = START_STEP;
}

void PlayInterfaceManager::updateBlinks(double delta) {
    for (auto blink = _blinks.begin(); blink != _blinks.end(); ++blink) {
        PlayInterface& widget = *blink->widget;
        if (blink->timeLeft <= 0) {
            // Erasing invalidates the iterator, hence the return. The other blinks wait for the
            // next tick.
            endBlink(blink);
            return;
        }
        blink->timeLeft -= delta;
        // The threshold falls by 0.85 a beat, so a lone widget beats at about 2.56, 1.71 and 0.86
        // seconds left. While a fade runs, needBlink is still set and holds the next beat back.
        if (blink->timeLeft <= _threshold && !widget.needBlink && blink->beats < heartbeats.size()) {
            widget.needBlink = true;
            _threshold -= beatInterval;
            playSound(heartbeats[blink->beats++]);
        }
        if (widget.needBlink)
            fade(widget);
    }
}

// The widget is restored before the erase, since the entry may be its last owner. The iterator
// must not be used afterwards.
void PlayInterfaceManager::endBlink(std::vector<Blink>::iterator blink) {
    _threshold = START_STEP;
    stopBlinking(*blink->widget);
    _blinks.erase(blink);
}

// Down to one step above invisible, and up again.
void PlayInterfaceManager::fade(PlayInterface& widget) {
    // Rounding to whole tenths keeps floating-point errors from adding up. From full alpha the
    // levels run from 9 down to 1 and then from 2 up to 10, so a beat's fade takes 18 ticks.
    const double level = std::round(widget.alpha * fadeSteps) + (_isFadingIn ? 1 : -1);
    widget.alpha = std::clamp(level / fadeSteps, 0.0, 1.0);
    if (level <= 1 || level >= fadeSteps)
        _isFadingIn = level <= 1;
    // Back at full alpha the flag is cleared, which lets the next beat come.
    if (level >= fadeSteps)
        widget.needBlink = false;
}

} // namespace scurrabel
