#include "world/controller/managers/units_manager.h"

#include "framework/addons.h"
#include "world/controller/events/game_events.h"
#include "world/controller/managers/hero_animation.h"
#include "world/controller/managers/levels_manager.h"
#include "world/model/global_settings.h"
#include "world/utils/countdown.h"
#include "world/utils/game_utils.h"

namespace scurrabel {

namespace {

/// How far beyond the visible right edge the hero has left the level.
constexpr double runOutMargin = 100;

void moveInLevel(Unit& unit) {
    if (unit.behavior == UnitBehavior::MoveLeft) {
        const bool isSlowed = unit.isGravity && !unit.isHero;
        unit.x -= GameUtils::getValueByFps(isSlowed ? unit.moveXSpeed / 2 : unit.moveXSpeed);
    } else if (unit.behavior == UnitBehavior::MoveRight && !unit.isUsers()) {
        unit.x -= LevelsManager::getInstance().speedLvlCurrent();
    }
}

} // namespace

void UnitsManager::setHeroUnit() {
    if (_unitByUser)
        return;
    _unitByUser = arrUnits().findIf([](const Unit& unit) { return unit.isUsers(); });
    if (!_unitByUser)
        return;
    _unitByUser->isDead = false;
    resetJumps();
}

void UnitsManager::update(double delta) {
    for (const auto& unit : arrUnits().walk())
        unitControll(*unit);
    // A hero that has left the stage takes no part in the pass, but the run has to end or go on with a clone.
    if (_unitByUser && _unitByUser->disposed()) {
        _unitByUser->isDead = true;
        dispatchEventWith(GameEvents::HERO_FALLEN);
    }
    checkUnitsContact();
    flyModeControll();
    checkDelayActions(delta);
    updateTrolleyCrash(delta);
    shieldWork();
}

void UnitsManager::clear() {
    for (const auto& unit : arrUnits().walk())
        unit->destroy(true);
    destroyShield();
    _unitByUser.reset();
}

bool UnitsManager::isHeroBelowFloor() const {
    return _unitByUser && _unitByUser->y > GlobalSettings::limit_bot_y;
}

void UnitsManager::resetJumps() {
    forEachHeroUnit([](Unit& unit) {
        unit.jumpCurrent = JUMP_VALUE;
        unit.jumpStep = JUMP_STEP_DEF;
    });
}

void UnitsManager::unitControll(Unit& unit) {
    applyGravity(unit);
    unit.isJumping = unit.isYprewHigher();
    if (!unit.isGravity && unit.record->unitState == UnitState::DownParachute)
        unit.record->unitState = UnitState::Basic;
    if (unit.isOnRope() && unit.currentContentId != GameIDs::HERO_ANIMATION_HERO_ON_ROPE)
        setHeroAnimation(unit, AnimKey::OnRope);
    if (unit.record->mode == UnitMode::Hold)
        carryOutRequest(unit);
    checkWater(unit);
    if (unit.isHero && LevelsManager::getInstance().isLevelCompleted())
        runOut(unit);
    if (unit.record->mode == UnitMode::InLevel)
        moveInLevel(unit);
}

// The hero makes up for the speed that the level loses, and so runs off the screen.
void UnitsManager::runOut(Unit& unit) {
    unit.record->mode = UnitMode::InLevel;
    if (unit.isDead || unit.isHited) {
        // The hop of a knock-out no longer starts here, so nothing else would bring the unit down.
        unit.isGravity = true;
        return;
    }
    const double levelShare = LevelsManager::getInstance().getRatioCurrSpeedByDefault();
    unit.x += std::max(0.0, unit.moveXSpeed - unit.moveXSpeed * levelShare);
    if (unit.x > addons().right() + runOutMargin)
        dispatchEventWith(GameEvents::LEVEL_COMPLETED);
}

void UnitsManager::checkDelayActions(double delta) {
    if (hasRunOut(_delayLastStrike, delta))
        forEachHeroUnit([](Unit& unit) { unit.isWasStrike = false; });
    if (hasRunOut(_delayHolded, delta))
        for (const auto& unit : arrUnits().walk())
            if (unit->isHero)
                unit->isHolded = false;
}

} // namespace scurrabel
