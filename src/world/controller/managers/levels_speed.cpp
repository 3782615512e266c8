/*
 * Changes the level's current speed over time. A change holds a target, a step and a duration. The
 * ramp moves towards the target on each tick, and when the duration is over the timer replaces the
 * change with a gentler ramp to the default speed. Targets and steps are stored unscaled and go
 * through getValueByFps where they are used.
 */
#include "world/controller/managers/levels_manager.h"

#include "world/utils/game_utils.h"

namespace scurrabel {

namespace {

using GameUtils::getValueByFps;

constexpr double strikeSpeedFactor = 20;
constexpr double strikeStep = 0.8;
constexpr double returnStep = strikeStep / 3;

} // namespace

void LevelsManager::changeSpeedLevel(double speed, double time, double step, SpeedLevel speedMode) {
    _change = {.mode = speedMode, .newSpeed = speed, .speedStep = step, .changeSpeedTime = time};
}

void LevelsManager::setStrikeState(double time) {
    _isLevelStrike = true;
    // From a default of 5 the target is 100. At 60 frames a second, one second of strike adds
    // about 48, and the return, with a third of the step, takes some 180 ticks.
    changeSpeedLevel(std::trunc(_speedLevelDefault * strikeSpeedFactor), time, strikeStep, SpeedLevel::Up);
}

void LevelsManager::resetLvlSpeed() {
    _speedLvlCurrent = getValueByFps(_speedLevelDefault);
}

void LevelsManager::stopMoveLevel() {
    needToStopLevel = true;
    _speedLvlCurrent = 0;
    // Without this a ramp under way would set the level moving again.
    _change = {};
    _level.stateLvl = LevelState::Finished;
}

double LevelsManager::getDiffSpeed() const {
    return _speedLvlCurrent - getValueByFps(_speedLevelDefault);
}

double LevelsManager::getRatioCurrSpeedByStartSpeed() const {
    return _speedLvlCurrent / getValueByFps(SPEED_LEVEL_START);
}

void LevelsManager::updateSpeedTimer(double delta) {
    // An unset time compares as less than 0, so it is not counted down.
    if (_change.changeSpeedTime > 0) {
        *_change.changeSpeedTime -= delta;
        return;
    }
    // A time that is set but used up marks the one tick on which the return begins, as the new
    // change carries no time.
    if (_change.changeSpeedTime && !isLevelCompleted())
        _change = {.mode = SpeedLevel::Down, .newSpeed = _speedLevelDefault, .speedStep = returnStep};
    _change.changeSpeedTime.reset();
    _isLevelStrike = false;
}

// A ramp that has reached its target snaps back to the default speed.
void LevelsManager::rampSpeed() {
    if (_change.mode == SpeedLevel::Default)
        return;
    const double target = getValueByFps(_change.newSpeed);
    if (_change.mode == SpeedLevel::Up && _speedLvlCurrent < target) {
        _speedLvlCurrent += getValueByFps(_change.speedStep);
    } else if (_change.mode == SpeedLevel::Down && _speedLvlCurrent > target) {
        _speedLvlCurrent -= getValueByFps(_change.speedStep);
    } else {
        _change.mode = SpeedLevel::Default;
        resetLvlSpeed();
    }
}

} // namespace scurrabel
