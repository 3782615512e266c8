/*
 * Runs a mode button, which is ready once it is enabled and its dial has run out. The dial exists
 * from construction and the icon only from `create`, so the methods check the icon and not the
 * dial. Disabling always resets the charge.
 */
#include "world/view/play_interface/play_interface_mode.h"

#include "world/view/additional/icon.h"
#include "world/view/additional/timer_sectors.h"

namespace scurrabel {

namespace {

constexpr int enabledFrame = 0;
constexpr int disabledFrame = 1;

} // namespace

PlayInterfaceMode::PlayInterfaceMode(ViewSetup setup, ModeId mode, std::string_view iconClass)
    : PlayInterface(std::move(setup)), mode(mode), _iconClass(iconClass), _dial(make<TimerSectors>()) {}

void PlayInterfaceMode::create(bool addToStage, Sprite* ownContainer) {
    PlayInterface::create(addToStage, ownContainer);
    _icon = Icon::createIn(*container, _iconClass);
    _dial->create(true, container.get());
}

// The enabled state goes first, since disabling resets the dial that then gets its sectors from
// `cd`. Values of other kinds are ignored.
void PlayInterfaceMode::update(const PlayInterfaceValue& value) {
    if (const auto* button = std::get_if<ModeButtonValue>(&value)) {
        setEnabled(button->enable);
        _dial->createSectors(button->cd);
    }
}

void PlayInterfaceMode::destroy(bool removeFromStage) {
    _dial->destroy(true);
    PlayInterface::destroy(removeFromStage);
}

void PlayInterfaceMode::restart() {
    _dial->cleanTimer();
    _dial->createTimer();
}

void PlayInterfaceMode::startTimer() {
    if (_enabled)
        _dial->inProcess = true;
}

void PlayInterfaceMode::stopTimer() {
    _dial->inProcess = false;
}

bool PlayInterfaceMode::isReady() const {
    return _enabled && _dial->isCallDownFinish();
}

// Enabling does not start the dial; that takes a later `startTimer`, which does nothing while the
// button is disabled.
void PlayInterfaceMode::setEnabled(bool enabled) {
    _enabled = enabled;
    if (_icon && _icon->content)
        _icon->content->setCurrentFrame(enabled ? enabledFrame : disabledFrame);
    if (!enabled)
        restart();
}

} // namespace scurrabel
