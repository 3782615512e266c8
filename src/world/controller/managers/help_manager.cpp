/*
 * Finds a help marker on the screen, waits for the hero to pass it, and asks the listener whether
 * its help fits the moment. If so, the cloud is announced and stays until `lastAction` matches the
 * help; if not, the question is repeated each tick until the wait runs out. One marker or cloud is
 * handled at a time.
 */
#include "world/controller/managers/help_manager.h"

#include "runtime/text.h"
#include "world/controller/events/game_events.h"
#include "world/controller/managers/levels_manager.h"
#include "world/view/level_elements/simple_elements/simple_element.h"
#include "world/view/level_elements/units/unit.h"

namespace scurrabel {

namespace {

constexpr int scanInterval = 10;

constexpr Help helps[] = {
    {GameIDs::HELP_NAME_JUMP_UP, "SimpleElementHelpJumpUp", FingerAction::Click},
    {GameIDs::HELP_NAME_JUMP_DOWN, "SimpleElementHelpJumpDown", FingerAction::Down},
    {GameIDs::HELP_NAME_JUMP_PARASHUTE, "SimpleElementHelpParashute", FingerAction::Hold},
    {GameIDs::HELP_NAME_JUMP_MODE_STRIKE, "SimpleElementHelpModeStrike", ModeId::Strike},
    {GameIDs::HELP_NAME_JUMP_MODE_BOROV, "SimpleElementHelpModeBorov", ModeId::Borov},
    {GameIDs::HELP_NAME_JUMP_MODE_FLY, "SimpleElementHelpModeFly", ModeId::Fly},
};

const Help* helpOfMarker(std::string_view markerId) {
    // The name is what follows the last underscore, so "a_b_c" gives "c". Without an underscore,
    // `npos + 1` wraps to 0 and the whole id is used.
    const std::string_view name = markerId.substr(markerId.rfind('_') + 1);
    for (const Help& help : helps)
        if (help.name == name)
            return &help;
    return nullptr;
}

} // namespace

void HelpManager::update(const Unit* unit, double delta) {
    if (!unit || !unit->isUsers())
        return;
    if (!_markerStart && !_isHelpOnScreen && ++_ticksSinceScan >= scanInterval) {
        _ticksSinceScan = 0;
        findMarker();
    }
    if (_markerStart && unit->x > _markerStart->globalX)
        offerHelp(delta);
    // `_help` cannot be null here, since a cloud comes up only after a help has been asked about.
    if (_isHelpOnScreen && lastAction == _help->acCheck) {
        _isHelpOnScreen = false;
        lastAction.reset();
        dispatchEventWith(GameEvents::REMOVE_HELP_CLOUD, false, _help);
    }
}

void HelpManager::clear() {
    _isHelpOnScreen = false;
    _markerStart.reset();
    _help = nullptr;
    lastAction.reset();
}

void HelpManager::findMarker() {
    LevelsManager::getInstance().getLevelElementsOnScreen(_scanned);
    for (SimpleElement* element : _scanned) {
        if (!contains(element->id, GameIDs::MARKER_START))
            continue;
        if (auto* marker = dynamic_cast<SimpleElementMarkerStart*>(element); marker && !marker->isChecked) {
            _markerStart = share(*marker);
            _help = helpOfMarker(marker->id);
            return;
        }
    }
}

void HelpManager::offerHelp(double delta) {
    isAskedConditionsCorrect = false;
    // The listener must answer during this dispatch, as the flag is read straight after it. A
    // marker without a help is never asked about and simply waits out its time.
    if (_help)
        dispatchEventWith(GameEvents::CHECK_HELP_CONDITIONS, false, _help);
    if (isAskedConditionsCorrect) {
        releaseMarker();
        _isHelpOnScreen = true;
        dispatchEventWith(GameEvents::CREATE_HELP_CLOUD, false, _help);
    } else if (const double timeLeft = _timeToWait.value_or(TIME_WAIT); timeLeft > 0) {
        _timeToWait = timeLeft - delta;
    } else {
        releaseMarker();
    }
}

void HelpManager::releaseMarker() {
    // Marked so that the next scan passes over it while it is still on the screen.
    _markerStart->isChecked = true;
    _markerStart.reset();
    _timeToWait.reset();
    // An action made before the cloud appeared must not dismiss it.
    lastAction.reset();
}

} // namespace scurrabel
