/*
 * Turns the player's wishes into movement up and down. The `try` methods leave a `UnitState` in
 * the unit's record; `carryOutRequest` acts on it in the unit pass, after `applyGravity`, so a
 * jump begun in one pass first moves the unit in the next. A fall follows an arc computed from
 * `yStartJump`, `vertY` and `timeJump`, which `resetUnitGravParams` starts afresh at the present
 * height, or sinks steadily under the parachute. Flight goes its own way: `flyModeControll` picks
 * a line and sends `FLY_HERO`.
 */
#include "world/controller/managers/units_manager.h"

#include "world/controller/events/game_events.h"
#include "world/controller/managers/hero_animation.h"
#include "world/controller/managers/levels_manager.h"
#include "world/model/global_settings.h"
#include "world/utils/game_utils.h"
#include "world/utils/world_sounds.h"
#include "world/view/level_elements/platforms/platform.h"

namespace scurrabel {

namespace {

using GameUtils::getValueByFps;

constexpr double arcDivisor = 1.35;

constexpr AnimKey animationOf(UnitState state) {
    // The state's number is the index, so the keys have to stand in the order of `UnitState`.
    constexpr std::array keys{AnimKey::Walk,     AnimKey::Jump,      AnimKey::Strike,
                              AnimKey::JumpDown, AnimKey::Parashute, AnimKey::Hold};
    return keys[static_cast<std::size_t>(state)];
}

void followArc(Unit& unit) {
    // Zero stands for no start height yet, so a unit that just begins to fall starts from where it
    // is.
    if (unit.yStartJump == 0)
        unit.yStartJump = unit.y;
    if (!unit.isJumping)
        unit.jumpStep = UnitsManager::JUMP_STEP_DOWN;
    // A bounce costs this tick: the flag is cleared, the arc restarts from rest and the height
    // stays.
    if (std::exchange(unit.isBounce, false)) {
        unit.yStartJump = unit.y;
        unit.timeJump = unit.vertY = 0;
        return;
    }
    const double t = unit.timeJump;
    // The height is computed from the start of the arc, not from the last tick, so no error adds
    // up. With `vertY` -27 and t 2 the unit is at its start height - 54 + 2.96 * `accel`.
    unit.setY(unit.yStartJump + unit.vertY * t + Unit::accel * t * (t / arcDivisor));
    unit.timeJump += getValueByFps(unit.jumpStep);
}

// When the level stops gathering speed, the unit drops out of its strike.
void followStrike(Unit& unit) {
    if (!unit.isGravity)
        unit.setY(unit.posOnPlatform.y);
    if (LevelsManager::getInstance().isLvlStrikeState())
        return;
    // Clones leave the mode here by themselves, while the controlled hero keeps it for now.
    if (!unit.isUsers())
        unit.currMode = ModeId::None;
    UnitsManager::resetUnitGravParams(unit, UnitState::DownJump);
    if (unit.currentContentId == GameIDs::HERO_ANIMATION_STRIKE)
        setHeroAnimation(unit, AnimKey::Walk);
}

void askToFly(Unit& unit, FlyDir dir) {
    unit.record->unitState = UnitState::Basic;
    unit.flyModeDir = dir;
    playSound(dir == FlyDir::Up ? Sfx::FlyUp : Sfx::FlyDown);
}

void jump(Unit& unit) {
    // In the air this is skipped, and the request only closes the parachute and pushes the arc on
    // by one step.
    if (!unit.isGravity && unit.vertY <= 0) {
        unit.vertY = unit.jumpCurrent;
        unit.yStartJump = unit.y;
        unit.timeJump = 0;
        // Without `isJumping` the next `followArc` would change to the slower downward step at
        // once.
        unit.isGravity = unit.isJumping = true;
        // The hop before a strike goes on showing the conversion, which the strike replaces.
        if (!unit.isHited && unit.currentContentId != GameIDs::HERO_ANIMATION_CONV_STRIKE)
            setHeroAnimation(unit, AnimKey::Jump);
        playSound(unit.currMode == ModeId::Trolley ? Sfx::TrolleyJump : Sfx::Jump);
    }
    unit.isSlowFalling = false;
    // With the usual values the first move is thus made at t 0.55: 27 * 0.55 = 14.85 up, less 0.22
    // * `accel`.
    unit.timeJump += unit.jumpStep;
    unit.record->unitState = UnitState::Basic;
}

// The request stands until the platform contacts end the drop.
void drop(Unit& unit) {
    if (!unit.isDownJump)
        playSound(unit.currMode == ModeId::Trolley ? Sfx::TrolleyDrop : Sfx::Drop);
    // Out of the parachute the drop goes on from rest, not from the height at which the parachute opened.
    if (unit.isSlowFalling)
        UnitsManager::resetUnitGravParams(unit);
    unit.isDownJump = unit.isGravity = true;
    unit.isSlowFalling = false;
    setHeroAnimation(unit, AnimKey::JumpDown);
}

void openParachute(Unit& unit) {
    unit.isGravity = true;
    if (unit.isSlowFalling || unit.isAloft())
        return;
    setHeroAnimation(unit, AnimKey::Parashute);
    unit.isSlowFalling = true;
    // `jumpStep` changes its meaning here: under the parachute `applyGravity` adds it to y
    // directly, as pixels.
    unit.jumpStep = UnitsManager::PARACHUTE_STEP;
}

} // namespace

void UnitsManager::tryJumpHero() {
    if (!_unitByUser)
        return;
    Unit& hero = *_unitByUser;
    const bool isFlying = hero.currMode == ModeId::Fly;
    if (isFlying || !hero.isYposMore()) {
        hero.record->unitState = UnitState::Jump;
        hero.jumpCurrent = JUMP_VALUE;
    }
    if (!isFlying && hero.isGravity)
        hero.record->unitState = UnitState::DownParachute;
}

void UnitsManager::tryJumpHeroDown() {
    if (!_unitByUser)
        return;
    Unit& hero = *_unitByUser;
    if (hero.record->unitState == UnitState::Jump)
        hero.isGravity = false;
    const bool isRunning = hero.currMode != ModeId::Strike && !hero.isGravity && !hero.isOnRope();
    if (hero.currMode == ModeId::Fly || (isRunning && hero.lastStayPlatform && hero.lastStayPlatform->allowsDrop()))
        hero.record->unitState = UnitState::DownJump;
}

void UnitsManager::tryHeroParashute() {
    // During a drop the wish for a parachute only renews the drop.
    if (_unitByUser && _unitByUser->isGravity && _unitByUser->currMode != ModeId::Strike)
        _unitByUser->record->unitState = _unitByUser->isDownJump ? UnitState::DownJump : UnitState::DownParachute;
}

void UnitsManager::releaseHeroState() {
    if (!_unitByUser || !_unitByUser->isGravity || _unitByUser->record->prewState != UnitState::DownParachute)
        return;
    Unit& hero = *_unitByUser;
    // A drop goes on until the hero is below the platform that it left, which would catch it again.
    const bool isDropping = hero.isDownJump;
    hero.record->unitState = isDropping ? UnitState::DownJump : UnitState::Basic;
    resetUnitGravParams(hero);
    setHeroAnimation(hero, isDropping ? AnimKey::JumpDown : AnimKey::Jump);
}

void UnitsManager::trySpecialJump(Unit& unit, int jumpValue, double step, AnimKey anim) {
    if (!_unitByUser)
        return;
    // The reset writes the usual jump values, so the special ones have to follow it.
    resetUnitGravParams(unit, UnitState::Jump);
    unit.jumpCurrent = jumpValue;
    unit.jumpStep = step;
    // `jump` takes off only with gravity off; this is what makes the jump work in mid-air.
    unit.isGravity = false;
    setHeroAnimation(unit, anim);
}

void UnitsManager::unitSetOnPlatform(Unit& unit, Point place, Platform& platform) {
    unit.isGravity = unit.isDownJump = false;
    unit.x = place.x;
    unit.setY(place.y);
    // Kept for `followStrike`, which holds a striking unit at this height.
    unit.posOnPlatform = place;
    if (unit.lastStayPlatform.get() != &platform)
        unit.lastStayPlatform = share(platform);
    // Called after the move, so that the next arc starts at the platform's height.
    resetUnitGravParams(unit);
    if (isUnitCanSetWalkAnim(unit))
        setHeroAnimation(unit, AnimKey::Walk);
}

bool UnitsManager::isUnitCanSetWalkAnim(const Unit& unit) const {
    const bool showsCrash = unit.isCrashing && isHeroModeTrolley();
    return unit.isHero && !unit.isHited && unit.animState != AnimKey::Walk && !showsCrash;
}

void UnitsManager::heroUnderPlatform(Unit& unit) {
    // If the request stayed, `drop` would set `isDownJump` again in the next pass.
    unit.record->unitState = UnitState::Basic;
    unit.isDownJump = false;
}

void UnitsManager::resetUnitGravParams(Unit& unit, std::optional<UnitState> state) {
    if (state) {
        unit.record->unitState = *state;
        setHeroAnimation(unit, animationOf(*state));
    }
    unit.jumpCurrent = JUMP_VALUE;
    unit.jumpStep = JUMP_STEP_DEF;
    unit.yStartJump = unit.y;
    unit.timeJump = unit.vertY = 0;
    unit.isSlowFalling = false;
}

void UnitsManager::applyGravity(Unit& unit) {
    // No contact makes a dead unit airborne again, and the run cannot end before it has fallen.
    if (!(unit.isGravity || unit.isDead) || unit.isAloft() || unit.isCrashing || unit.isHolded)
        return;
    if (unit.isSlowFalling)
        unit.setY(unit.y + getValueByFps(unit.jumpStep));
    else
        followArc(unit);
    if (unit.isHero)
        dispatchEventWith(GameEvents::UNIT_GRAVITY_STATE);
}

void UnitsManager::carryOutRequest(Unit& unit) {
    if (unit.currMode == ModeId::Strike)
        followStrike(unit);

    // Read only now, because `followStrike` may just have asked for a drop, which the controlled
    // hero then begins in this same pass.
    const UnitState request = unit.record->unitState;
    const bool asksUp = request == UnitState::Jump && !unit.isDownJump;
    const bool asksDown = request == UnitState::DownJump && unit.isUsers();
    if ((asksUp || asksDown) && unit.currMode == ModeId::Fly)
        askToFly(unit, asksUp ? FlyDir::Up : FlyDir::Down);
    else if (asksUp)
        jump(unit);
    else if (asksDown)
        drop(unit);
    else if (request == UnitState::DownParachute && unit.isUsers())
        openParachute(unit);
}

void UnitsManager::flyModeControll() {
    if (!_unitByUser || _unitByUser->currMode != ModeId::Fly || _unitByUser->isFlyingSection)
        return;
    Unit& hero = *_unitByUser;
    // The wish is used up even if there is no room. One made while a section is still being flown
    // does not get this far and waits.
    const FlyDir dir = std::exchange(hero.flyModeDir, FlyDir::None);
    const bool hasRoom = (dir == FlyDir::Down && hero.y <= GlobalSettings::limit_bot_y) ||
                         (dir == FlyDir::Up && hero.y >= GlobalSettings::limit_top_y);
    if (!hasRoom)
        return;
    const std::optional<double> line = GlobalSettings::getCorrectYlineForFly(hero.y - hero.pFreeZone.y, dir);
    // A line exactly on the limit does not count; then, or without a line, the hero stays where it
    // is and its arc is reset.
    hero.isFlyingSection =
        line && (dir == FlyDir::Down ? *line < GlobalSettings::limit_bot_y : *line > GlobalSettings::limit_top_y);
    if (hero.isFlyingSection)
        dispatchEventWith(GameEvents::FLY_HERO, false, FlyRequest{&hero, *line, dir});
    else
        resetUnitGravParams(hero);
}

} // namespace scurrabel
