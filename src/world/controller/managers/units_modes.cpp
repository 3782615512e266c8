/*
 * Puts the controlled hero into a mode and takes it out again. The mode methods first ask
 * `enterMode`, which refuses a dead or absent hero and a mode already on, and otherwise records
 * the mode and removes the old shield; the look and the sound follow. A strike carries the living
 * clones along, and `heroModeNone` brings the hero and its clones back together. The trolley's
 * crash and the ghost's shield go on over several ticks, driven by `update`.
 */
#include "world/controller/managers/units_manager.h"

#include "runtime/runtime.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/hero_animation.h"
#include "world/model/global_settings.h"
#include "world/utils/countdown.h"
#include "world/utils/game_utils.h"
#include "world/utils/imports.h"
#include "world/view/level_elements/simple_elements/simple_element.h"

namespace scurrabel {

namespace {

constexpr double widthAfterMode = 90;
constexpr double heightAfterMode = 85;
constexpr double crashSeconds = 0.4;

constexpr Point shieldOffset{-15, -15};
/// For its first ticks the shield stays behind the puff.
constexpr int shieldFrontTick = 10;
constexpr Point ghostIconFromLeft{700, 20};

void showWalkOrParachute(Unit& unit) {
    setHeroAnimation(unit, unit.isSlowFalling ? AnimKey::Parashute : AnimKey::Walk);
}

} // namespace

void UnitsManager::setPriviewActiveMode() {
    // `None` is not noted, so `prewMode` keeps the last real mode.
    if (_unitByUser && _unitByUser->currMode != ModeId::None)
        _unitByUser->prewMode = _unitByUser->currMode;
}

void UnitsManager::heroModeNone() {
    // Whether or not the ghost has lived to see the end of its time.
    appFacade().sendNotification(NotificationsConsts::REMOVE_PLAY_INTERFACE, GameIDs::PLAY_INTERFACE_MODE_GHOST);
    forEachHeroUnit([this](Unit& unit) {
        // The current mode may have changed already, so the noted one counts as well.
        if (unit.currMode == ModeId::Strike || unit.prewMode == ModeId::Strike) {
            unit.isWasStrike = true;
            // All units share one countdown. If 0.4 seconds are left it stays at 0.4, so a further
            // unit or call does not lengthen it.
            _delayLastStrike = _delayLastStrike.value_or(DELAY_LAST_STRIKE);
        } else {
            createConversionAnimation(unit);
        }
        unit.currMode = ModeId::None;
        unit.record->unitState = UnitState::Basic;
        playSound(Sfx::ModeEnd);
        // `isSlowFalling` is left as it was, so an open parachute stays open and in view.
        showWalkOrParachute(unit);
        unit.setDefaultFreeZone();
        unit.custWidth = widthAfterMode;
        unit.custHeight = heightAfterMode;
        unit.isDownJump = false;
    });
    destroyShield();
}

void UnitsManager::heroModeStrike() {
    if (!enterMode(ModeId::Strike))
        return;
    // `enterMode` has already set the hero's mode, so the test in the loop below would pass it
    // over.
    startStrike(*_unitByUser);
    forEachHeroUnit([this](Unit& unit) {
        if (!unit.isUsers() && unit.currMode != ModeId::Strike)
            startStrike(unit);
    });
}

void UnitsManager::heroModeBorov() {
    if (!enterMode(ModeId::Borov))
        return;
    setHeroAnimation(*_unitByUser, AnimKey::Walk);
    createConversionAnimation(*_unitByUser);
    _unitByUser->setDefaultFreeZone();
    playSound(runtime().random() < 0.5 ? Sfx::BoarGrunt : Sfx::BoarSnort);
    showWalkOrParachute(*_unitByUser);
}

// From here on the height changes through `flyModeControll`, not along the arc.
void UnitsManager::heroModeFly() {
    if (!enterMode(ModeId::Fly))
        return;
    // No platform ends a drop in flight, and a dropping unit cannot go up.
    _unitByUser->isSlowFalling = _unitByUser->isGravity = _unitByUser->isDownJump = false;
    setHeroAnimation(*_unitByUser, AnimKey::Fly);
    createConversionAnimation(*_unitByUser);
    playSound(Sfx::Fly);
}

void UnitsManager::heroModeTrolley() {
    if (!enterMode(ModeId::Trolley))
        return;
    setHeroAnimation(*_unitByUser, AnimKey::Walk);
    createConversionAnimation(*_unitByUser);
}

void UnitsManager::heroModeGhost() {
    if (!enterMode(ModeId::Ghost))
        return;
    setHeroAnimation(*_unitByUser, AnimKey::Walk);
    createConversionAnimation(*_unitByUser);
    // `enterMode` has destroyed any earlier shield, so none is left behind by this assignment.
    _seShield =
        Imports::create<SimpleElement>(ViewFamily::SimpleElements, {SimpleElement::SHIELD, make<LevelElementModel>()});
    _seShield->create(true);
    _seShield->moveTo(_unitByUser->position() + shieldOffset);
    appFacade().sendNotification(NotificationsConsts::CREATE_PLAY_INTERFACE,
                                 CreatePlayInterfaceBody{.cl = GameIDs::PLAY_INTERFACE_MODE_GHOST,
                                                         .p = GlobalSettings::fromLeftEdge(ghostIconFromLeft)});
}

void UnitsManager::crashTrolley() {
    // A second crash during the first is ignored and does not start the 0.4 seconds again.
    if (!_unitByUser || _delayReturnDefMode)
        return;
    _unitByUser->isCrashing = true;
    setHeroAnimation(*_unitByUser, AnimKey::Crash);
    _delayReturnDefMode = crashSeconds;
}

void UnitsManager::resetIfFlying() {
    if (!_unitByUser || _unitByUser->currMode != ModeId::Fly)
        return;
    // Unlike `heroModeNone`, this sets no animation and leaves the clones alone; only the mode and
    // the open request are dropped.
    _unitByUser->currMode = ModeId::None;
    _unitByUser->record->unitState = UnitState::Basic;
}

// False when there is nobody to change: a strike's delay may outlast the hero.
bool UnitsManager::enterMode(ModeId mode) {
    if (!_unitByUser || _unitByUser->isDead || _unitByUser->currMode == mode)
        return false;
    _unitByUser->currMode = mode;
    // Leaving the ghost for another mode ends its shield.
    destroyShield();
    return true;
}

void UnitsManager::startStrike(Unit& unit) {
    unit.currMode = ModeId::Strike;
    unit.record->unitState = UnitState::Basic;
    unit.isDownJump = false;
    unit.isGravity = true;
    setHeroAnimation(unit, AnimKey::Strike);
    // No state is passed, so the strike animation set just before stays.
    resetUnitGravParams(unit);
    playSound(Sfx::Strike);
}

// A crashing unit does not fall, so the crash has to end even if another mode or unit has taken over meanwhile.
void UnitsManager::updateTrolleyCrash(double delta) {
    if (!hasRunOut(_delayReturnDefMode, delta))
        return;
    if (isHeroModeTrolley())
        heroModeNone();
    for (const auto& unit : arrUnits().walk())
        unit->isCrashing = false;
}

void UnitsManager::shieldWork() {
    if (!_seShield || !_unitByUser)
        return;
    // `update` calls this after the units have moved, so the shield stands at this tick's place.
    _seShield->moveTo(_unitByUser->position() + shieldOffset);
    if (++_tickUpdShld >= shieldFrontTick)
        GameUtils::bringToFront(*_seShield);
}

void UnitsManager::destroyShield() {
    // The field is emptied first, so a call without a shield, or a repeated one, does nothing.
    if (const auto shield = std::exchange(_seShield, nullptr))
        shield->destroy(true);
}

} // namespace scurrabel
