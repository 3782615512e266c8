/*
 * Keeps a record of time and flags for each mode, and lets one mode run at once. activateMode
 * starts an available mode directly or after its delay, while update counts the times down and
 * ends what has run out. Listeners learn of starts and ends through events.
 */
#include "world/controller/managers/modes_manager.h"

#include "world/controller/events/game_events.h"
#include "world/controller/managers/application_facade.h"
#include "world/model/data/repositories.h"

namespace scurrabel {

namespace {

ModesModel settings(ModeId id) {
    return ModesRepository::getInstance().getNewModelById(id);
}

} // namespace

void ModesManager::init() {
    for (const ModeId id : allModes)
        record(id) = {.canSwitch = settings(id).canSwitch};
}

void ModesManager::update(double delta) {
    for (Record& mode : _records)
        countDown(mode, delta);

    if (!_delayedStart)
        return;
    // The start comes on the tick after the wait has fallen below 0: a delay of 1 with a delta of
    // 0.5 goes to 0.5, 0 and -0.5, and the mode starts on the fourth tick. The entry is cleared
    // first, so a new delay that a listener sets is not lost.
    if (_delayedStart->timeLeft < 0)
        startMode(std::exchange(_delayedStart, std::nullopt)->id);
    else
        _delayedStart->timeLeft -= delta;
}

void ModesManager::activateMode(ModeId id) {
    if (!isAvailableMode(id))
        return;
    if (const double delay = getDelayStart(id); delay > 0) {
        announce(GameEvents::DELAY_MODE, id);
        _delayedStart = {id, delay};
    } else {
        startMode(id);
    }
}

void ModesManager::disableMode(ModeId id, bool setModeNone) {
    record(id) = {.canSwitch = record(id).canSwitch};
    if (setModeNone)
        announce(GameEvents::ACTIVATE_MODE, ModeId::None);
}

bool ModesManager::isAvailableMode(ModeId id) const {
    // A running mode that can be switched blocks only itself; one that cannot blocks the others
    // too.
    return !isSingleAnyModeActive() && !record(id).active && record(id).time <= 0;
}

bool ModesManager::isSingleAnyModeActive() const {
    const ModeId id = getActiveModeId();
    return id != ModeId::None && !record(id).canSwitch;
}

ModeId ModesManager::getActiveModeId() const {
    // The last mode's id stays set after that mode has ended, so its flag decides.
    return _idLastMode && record(*_idLastMode).active ? *_idLastMode : ModeId::None;
}

// A mode whose time is not counted down reports its full work time throughout.
std::optional<double> ModesManager::getActiveModeTime() const {
    const ModeId id = getActiveModeId();
    return id == ModeId::None ? std::nullopt : std::optional(record(id).time);
}

double ModesManager::getModeWorkTime(ModeId id) {
    return settings(id).workTime;
}

double ModesManager::getDelayStart(ModeId id) {
    return settings(id).delayStart;
}

// The hero goes straight from a replaced mode into the new one.
void ModesManager::startMode(ModeId id) {
    if (_idLastMode == ModeId::Ghost)
        appFacade().sendNotification(NotificationsConsts::REMOVE_PLAY_INTERFACE, GameIDs::PLAY_INTERFACE_MODE_GHOST);
    // This has to come before the new record is written, because both are the same one when a mode
    // follows itself.
    if (_idLastMode) {
        record(*_idLastMode).active = false;
        record(*_idLastMode).time = 0;
    }
    const ModesModel mode = settings(id);
    record(id) = {.time = mode.workTime, .active = true, .canSwitch = mode.canSwitch, .updInf = mode.needUpdInterface};
    _idLastMode = id;
    // Sent last, so that a listener who asks for the active mode gets the new one.
    announce(GameEvents::ACTIVATE_MODE, id);
}

void ModesManager::countDown(Record& mode, double delta) {
    // With 0.01 left and a delta of 0.016 the time drops to -0.006, and the mode ends on the next
    // tick. Without updInf the time stands still, so such a mode does not run out here.
    if (mode.time < 0) {
        if (mode.active) {
            mode.active = false;
            mode.time = 0;
            announce(GameEvents::ACTIVATE_MODE, ModeId::None);
        }
    } else if (mode.updInf) {
        mode.time -= delta;
        appFacade().sendNotification(
            NotificationsConsts::UPDATE_PLAY_INTERFACE,
            UpdatePlayInterfaceBody{modeWidgetName(getActiveModeId()), TimeLeftValue{mode.time}});
    }
}

} // namespace scurrabel
