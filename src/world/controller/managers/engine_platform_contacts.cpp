/*
 * Brings each living unit together with each platform once a tick, and decides whether it lands,
 * drops through, closes its parachute or crashes. `platformDetect` measures the platforms into
 * `_arrPlatforms`, and `meetPlatform` takes one pair through the checks in a fixed order, landing
 * first and head-on crash last. A smashed obstacle leaves both the storage and the measured list,
 * so units later in the same tick no longer meet it.
 */
#include "world/controller/managers/engine_manager.h"

#include "world/controller/managers/hero_animation.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/units_manager.h"
#include "world/utils/game_utils.h"
#include "world/utils/world_sounds.h"
#include "world/view/level_elements/platforms/platform.h"

namespace scurrabel {

namespace {

constexpr double landingBandTop = 30;
constexpr double landingBandBottom = 80;
constexpr double parachuteBandBottom = 20;
constexpr double standingSink = 5;
constexpr double dropClearance = 30;
constexpr double headOnInset = 35;
constexpr double breakMargin = 50;

// Feet sink into the grass, so a platform carries a unit well below its picture's top edge.
bool inLandingBand(double feet, double top) {
    // With a top edge at 400, feet between 430 and 480 land; both limits are excluded.
    return feet > top + landingBandTop && feet < top + landingBandBottom;
}

bool inParachuteBand(double feet, double top) {
    // This band ends 10 above the start of the landing band, so a sinking unit can close its
    // parachute before it lands.
    return feet > top && feet < top + parachuteBandBottom;
}

double head(const Unit& unit) {
    return unit.feet() - unit.custHeight;
}

// A unit that holds its place on the screen meets platforms there, and any other in its sector.
Point cornerFor(const Unit& unit, const Platform& platform) {
    // Comparisons with NaN are false, so without this test a platform lacking a screen place could
    // never be touched.
    const bool isOnScreen = unit.record->mode == UnitMode::Hold && !std::isnan(platform.globalX);
    return isOnScreen ? Point{platform.globalX, platform.globalY} : platform.position();
}

bool overlaps(const Unit& unit, const Rect& box) {
    return unit.rightEdge() > box.x && unit.rightEdge() - unit.custWidth < box.right() && head(unit) < box.bottom() &&
           unit.feet() > box.y;
}

bool isInside(const Unit& unit, const Rect& box) {
    // The box reaches 50 further on the right: for one from 100 to 300, `unit.x` must exceed 100
    // and the right edge stay below 350.
    return head(unit) > box.y && head(unit) < box.bottom() && unit.x > box.x &&
           unit.rightEdge() < box.right() + breakMargin;
}

bool runsInto(const Unit& unit, const Rect& box) {
    // The front must be 35 deep in the obstacle and the unit's middle not yet past its far side.
    // For a box from 100 to 300 and a unit 60 wide, the right edge lies between 135 and 330.
    return unit.rightEdge() > box.x + headOnInset && unit.rightEdge() - unit.custWidth / 2 < box.right() &&
           unit.y > box.y && head(unit) < box.bottom();
}

} // namespace

void EngineManager::platformDetect() {
    const StorageObjects& storage = StorageObjects::getInstance();
    _arrPlatforms.clear();
    for (const auto& platform : storage.arrPlatforms.walk()) {
        const Rect bounds = platform->bounds();
        _arrPlatforms.push_back({platform.get(), bounds.width, bounds.height});
    }
    // By index, because a smashed obstacle leaves the list; the platform that moves up waits for the next tick.
    for (const auto& unit : storage.arrUnits.walk())
        for (std::size_t i = 0; i < _arrPlatforms.size() && !unit->isDead; ++i)
            if (meetPlatform(*unit, i) == Pass::Ends)
                break;
}

EngineManager::Pass EngineManager::meetPlatform(Unit& unit, std::size_t index) {
    // A copy, because `smash` may erase this entry while the pair is still being handled.
    const MeasuredPlatform measured = _arrPlatforms[index];
    Platform& platform = *measured.platform;
    const Point corner = cornerFor(unit, platform);
    const Rect box{corner.x, corner.y, measured.width, measured.height};
    // Once the level has finished there are no more gaps to fall into.
    const bool inReach = overlaps(unit, box) || (unit.isGravity && LevelsManager::getInstance().isLevelCompleted());
    // Platforms of the `Across` kind neither carry a unit nor close its parachute.
    const bool touches = inReach && platform.typeHit != Hit::Across;

    // `isTouched` is set by the landing further down, so the first landing does not start the fall
    // itself. The next meeting with a hero unit does, whether or not that unit touches the
    // platform.
    if (platform.typeTerrain == Terrain::Falling && unit.isHero && platform.isTouched)
        platform.needFallDown = true;
    // The first platform takes the ground from under a unit, and a landing later in the pass gives it back.
    if (!touches && index == 0)
        unit.isGravity = true;
    if (touches && inLandingBand(unit.feet(), box.y))
        landOnPlatform(unit, platform, box.y);
    // Units in other modes can land, but take no part in drops, parachutes or crashes.
    if (unit.isDead || unit.record->mode != UnitMode::Hold)
        return Pass::GoesOn;

    if (unit.record->unitState == UnitState::DownJump && followDrop(unit) == Pass::Ends)
        return Pass::Ends;
    if (unit.record->unitState == UnitState::DownParachute && touches && inParachuteBand(unit.feet(), box.y)) {
        unit.record->unitState = UnitState::Basic;
        return Pass::Ends;
    }
    if (platform.typeHit == Hit::Solid)
        meetObstacle(unit, platform, box, inReach);
    return Pass::GoesOn;
}

void EngineManager::landOnPlatform(Unit& unit, Platform& platform, double top) {
    unit.isBounce = false;
    GameUtils::bringToFront(unit);
    updateBossLayer();
    if (!isUnitCanStayOnPlatform(unit))
        return;
    // A platform with `delayFall` set does not position the unit, yet still counts as touched
    // below.
    if (!platform.delayFall) {
        const double standingY = top - unit.custHeight / 2 + unit.pFreeZone.y + standingSink;
        _unitsManager->unitSetOnPlatform(unit, {unit.x, standingY}, platform);
    }
    if (unit.isHero && platform.typeTerrain == Terrain::Falling)
        addFpPlatformToArray(platform);
    platform.isTouched = true;
    if (unit.isHero && unit.isHited)
        UnitsManager::setHeroDeadInLevel(unit);
}

bool EngineManager::isUnitCanStayOnPlatform(const Unit& unit) const {
    // The steered hero is refused during any special move, another hero unit only while it jumps.
    // Once the level is completed, all of them may stand.
    if (!unit.isHero || LevelsManager::getInstance().isLevelCompleted())
        return true;
    return unit.isUsers() ? !UnitsManager::isUnitUseAnySpMove(unit) : !unit.isJumping;
}

EngineManager::Pass EngineManager::followDrop(Unit& unit) {
    GameUtils::bringToFront(unit);
    updateBossLayer();
    const Platform* from = unit.lastStayPlatform.get();
    // The drop goes on while the unit is near the platform it left. With `posOnPlatform.y` at 300
    // and a `custHeight` of 100, a `unit.y` of 380 still goes on and 381 ends it. A platform that
    // does not allow drops ends it at once.
    if (!from || (from->allowsDrop() && unit.y - dropClearance <= unit.posOnPlatform.y + from->custHeight / 2))
        return Pass::GoesOn;
    UnitsManager::heroUnderPlatform(unit);
    return Pass::Ends;
}

void EngineManager::meetObstacle(Unit& unit, Platform& obstacle, const Rect& box, bool inReach) {
    // A crusher needs no head-on contact: being inside the box is enough. For a protected unit
    // that also runs into the obstacle, `isBroken` then prevents a second smash below.
    if (unit.isCrusher() && !unit.isDownJump && inReach && isInside(unit, box))
        smash(obstacle);
    if (unit.isHited || unit.record->unitState == UnitState::DownJump || !runsInto(unit, box))
        return;
    if (!unit.isProtected() && !unit.isCrashing) {
        hitHeadOn(unit, obstacle);
    } else if (!obstacle.isBroken) {
        smash(obstacle);
        playSound(Sfx::Smash);
    }
}

void EngineManager::smash(Platform& obstacle) {
    obstacle.mustCreateAnimation = obstacle.isBroken = true;
    StorageObjects::getInstance().removeObjectFromList(obstacle);
    std::erase_if(_arrPlatforms, [&](const MeasuredPlatform& entry) { return entry.platform == &obstacle; });
}

void EngineManager::hitHeadOn(Unit& unit, const Platform& obstacle) {
    if (unit.currMode == ModeId::Trolley) {
        if (unit.isUsers())
            checkIfHeroDead(TestTrolley::Yes);
        updateBossLayer();
        return;
    }

    _unitsManager->heroDieLeft(unit, obstacle.isBig);
    // Kept in a variable, because the hand-over may change the answer and the branches below need
    // the state before it.
    const bool hasClone = UnitsManager::isAnyCloneExists();
    if (unit.isUsers() && hasClone)
        handOverToClone();
    _unitsManager->resetIfFlying();

    // Only the steered hero without a clone brings the level to a halt, and only at a big
    // obstacle. Otherwise a big obstacle kills just this unit in the level, and the run goes on
    // with the others.
    if (unit.isUsers() && !hasClone) {
        if (obstacle.isBig)
            LevelsManager::getInstance().stopMoveLevel();
        disableModes();
    } else if (obstacle.isBig) {
        UnitsManager::setHeroDeadInLevel(unit, true);
    }
    if (!obstacle.isBig)
        createHitAnimation(unit);
    playSound(Sfx::KnockOut);
    updateBossLayer();
}

} // namespace scurrabel
