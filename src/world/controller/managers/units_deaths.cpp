/*
 * Decides when a unit is knocked out or dies: by an obstacle, a boss, an enemy or the water. A
 * knock-out only sets `isHited` and asks for a hop; `isDead` comes from `kill`, for instance once
 * the unit has sunk. `checkWater` runs for one unit at a time within the unit pass,
 * `checkUnitsContact` after it, when the units have moved. The outcome is announced with
 * `HERO_DEAD` and `HERO_FALLEN`, and the control may pass to a clone on the way.
 */
#include "world/controller/managers/units_manager.h"

#include "runtime/text.h"
#include "world/controller/events/game_events.h"
#include "world/controller/managers/hero_animation.h"
#include "world/controller/managers/levels_manager.h"
#include "world/model/global_settings.h"
#include "world/utils/game_utils.h"
#include "world/utils/world_sounds.h"
#include "world/view/level_elements/platforms/platform.h"

namespace scurrabel {

namespace {

constexpr int bigObstacleHop = -5;
constexpr int smallObstacleHop = -20;

constexpr double livingWaterLine = GlobalSettings::viewScreenHeight - 190;
constexpr double deadWaterLine = GlobalSettings::viewScreenHeight - 75;
constexpr double waterMargin = 20;
/// A platform with this in its id, so spelt, keeps a unit that sinks near its centre from splashing.
constexpr std::string_view floorMark = "fllor";
constexpr double floorReach = 90;

constexpr int contactInterval = 5;
constexpr double contactDistance = 65;

bool isUnitFallInWater(const Unit& unit) {
    const double depth = unit.y - unit.height() + (unit.isSlowFalling ? waterMargin : -waterMargin);
    return depth > (unit.isDead ? deadWaterLine : livingWaterLine);
}

// Only the living are told that a mode has ended, so a unit that died aloft would hang there for ever.
void kill(Unit& unit) {
    unit.isDead = true;
    if (unit.isAloft())
        unit.currMode = ModeId::None;
}

bool areInContact(const Unit& hero, const Unit& enemy) {
    const Point place = hero.record->mode == UnitMode::Hold ? Point{enemy.globalX, enemy.globalY} : enemy.position();
    return GameUtils::isObjectsIsCrossingByPoints(hero.position(), place, contactDistance);
}

} // namespace

void UnitsManager::heroDieLeft(Unit& unit, bool isBig) {
    if (isBig) {
        // The hold keeps `applyGravity` away until `checkDelayActions` lets go, so the small hop
        // shows only afterwards.
        unit.isHolded = true;
        _delayHolded = DELAY_HOLD;
        trySpecialJump(unit, bigObstacleHop, JUMP_STEP_DEF, AnimKey::DeadLeftBigPl);
    } else {
        trySpecialJump(unit, smallObstacleHop, JUMP_STEP_DEF, AnimKey::DeadLeftSmallPl);
    }
    unit.isHited = true;
}

void UnitsManager::heroDieByBoss(double holdDelay) {
    for (const auto& unit : arrUnits().walk())
        heroDieLeft(*unit, true);
    // `heroDieLeft` sets the shared countdown to `DELAY_HOLD`, so the boss's own delay has to be
    // written after the loop.
    _delayHolded = holdDelay;
}

void UnitsManager::setHeroDeadInLevel(Unit& unit, bool inlvl) {
    if (inlvl)
        unit.record->mode = UnitMode::InLevel;
    kill(unit);
    unit.isGravity = true;
}

// This repeats while the unit sinks. The hero is still alive at its first `HERO_FALLEN`, which lets a clone take over;
// the run ends at the second, from the lower line of the dead.
void UnitsManager::checkWater(Unit& unit) {
    if (!isUnitFallInWater(unit))
        return;
    if (unit.isSlowFalling)
        resetUnitGravParams(unit, UnitState::Basic);
    if (unit.isUsers() && !isAnyHeroUnitExists())
        dispatchEventWith(GameEvents::DISABLE_MODES);
    if (!isNearFloor(unit)) {
        // The unit is killed at the end of this method, so on later passes it sinks without
        // another splash.
        if (!unit.isDead) {
            createSplashAnimation(unit);
            playSound(Sfx::Splash);
        }
        unit.deleteCurrentContent();
        if (unit.isUsers())
            destroyShield();
    }
    // A listener may hand the control to a clone here. The lines below still act on the unit that
    // sank.
    if (unit.isUsers())
        dispatchEventWith(GameEvents::HERO_FALLEN);
    GameUtils::bringToFront(unit);
    kill(unit);
}

bool UnitsManager::isNearFloor(const Unit& unit) {
    LevelsManager::getInstance().getLevelElementsOnScreen(_scanned);
    return std::any_of(_scanned.begin(), _scanned.end(), [&](const Platform* platform) {
        if (!contains(platform->id, floorMark))
            return false;
        const Rect box{platform->globalX, platform->globalY, platform->width(), platform->height()};
        return GameUtils::isObjectsIsCrossingByPoints(unit.position(), box.centre(), floorReach);
    });
}

void UnitsManager::checkUnitsContact() {
    if (arrUnits().empty() || ++_tickCheckHit < contactInterval)
        return;
    _tickCheckHit = 0;
    forEachHeroUnit([this](Unit& hero) {
        // The shared pointer keeps the enemy alive while `meetEnemy` takes it off the list.
        const auto enemy = arrUnits().findIf(
            [&](const Unit& other) { return other.team != hero.team && !other.isDead && areInContact(hero, other); });
        if (enemy)
            meetEnemy(hero, *enemy);
    });
}

void UnitsManager::meetEnemy(Unit& hero, Unit& enemy) {
    if (hero.isProtected()) {
        enemy.mustCreateAnimation = true;
        StorageObjects::getInstance().removeObjectFromList(enemy);
        playSound(Sfx::Smash);
        return;
    }
    // A trolley takes no knock-out, yet for the controlled hero `HERO_DEAD` still goes out below.
    if (hero.currMode != ModeId::Trolley) {
        heroDieLeft(hero, false);
        if (hero.isUsers() && isAnyCloneExists()) {
            controlNearestClone();
            // A clone starts a little ahead of the hero; with the default start its lead in
            // `TilesManager::placeUnit` becomes 0.
            resetToDefaultStartPointHero();
        }
        createHitAnimation(hero);
        playSound(Sfx::KnockOut);
    }
    // Asked anew, since `controlNearestClone` may have turned this hero's `controlBy` to `Ai`.
    if (hero.isUsers())
        dispatchEventWith(GameEvents::HERO_DEAD);
    GameUtils::bringToFront(hero);
}

} // namespace scurrabel
