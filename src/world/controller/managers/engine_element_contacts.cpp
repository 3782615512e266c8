/*
 * Handles what happens when the hero or a clone meets a pick-up, an animated object or a rope. For
 * each unit `simpleElementsDetect` gathers the elements near it and hands each to the method for
 * its type, whose `Pass` says whether to go on with the list. Pick-ups give fruits, units or
 * modes, while animated objects may push the hero back or throw a unit up. A rope is only grasped
 * in that pass; `checkUnitRotateElem` then swings the hero on each update until the release.
 */
#include "world/controller/managers/engine_manager.h"

#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/modes_manager.h"
#include "world/controller/managers/tiles_manager.h"
#include "world/controller/managers/units_manager.h"
#include "world/utils/game_utils.h"
#include "world/view/level_elements/simple_elements/simple_element.h"

namespace scurrabel {

namespace {

using namespace GameUtils;

constexpr Point catchBoxOffset{-40, 0};
constexpr double magnetRadius = 200;
constexpr double magnetSpeed = 20;
constexpr int bananaFruits = 30;

constexpr double pushBackSeconds = 0.3;
constexpr double pushBackSpeed = 0.6;
constexpr double slowDownDivisor = 10;
constexpr double slowDownSeconds = 0.1;
constexpr double slowDownStep = 0.1;

constexpr double gripLag = 10;
constexpr double gripDrop = 30;
constexpr double ropeReach = 350;
constexpr double ropeReleaseAngle = -1.1;
constexpr double ropeRestAngle = std::numbers::pi / 2.3;
constexpr double minRopeStep = 0.025;

Point cornerOf(const SimpleElement& element) {
    return {element.globalX, element.globalY};
}

bool touches(const Unit& unit, const SimpleElement& element) {
    return hitTest(unit, element, {}, cornerOf(element), catchBoxOffset);
}

// The hero takes hold at its top edge, a little behind its centre.
bool reaches(const Unit& unit, SimpleElement& rope) {
    // The point is worked out in the coordinates of the unit's parent and then carried into the
    // rope's own, because the rope turns.
    const Point grip{unit.x - unit.pivotX / 2 - gripLag, unit.y - unit.pivotY};
    return rope.hitTest(unit.parent()->transformTo(&rope).apply(grip)) != nullptr;
}

void playContactSound(const SimpleElement& element) {
    if (element.contactSound)
        playSound(*element.contactSound);
}

// The higher up the hero holds the rope, the faster it turns.
void swing(Unit& hero, SimpleElement& rope) {
    // `heroYpos` is the distance down the rope, fixed when the hero took hold. At rotation 0 the
    // sine is about 0.98, so a hold at 200 puts the hero about 196 below the rope's origin.
    hero.setY(rope.globalY + rope.heroYpos * std::sin(rope.rotation + ropeRestAngle));
    const double length = rope.height();
    const double below = rope.globalY + length - (hero.y - hero.pFreeZone.y + gripDrop);
    // The share of the rope below the grip is divided by ten: 200 left of 400 gives 0.05 radians,
    // times the speed ratio. The lower bound keeps a hero at the very end of the rope turning.
    const double step =
        std::abs(below / length * 100 / 1000) * LevelsManager::getInstance().getRatioCurrSpeedByStartSpeed();
    rope.rotation -= std::max(step, getValueByFps(minRopeStep));
    hero.rotation = rope.rotation;
    hero.isGravity = false;
}

} // namespace

void EngineManager::simpleElementsDetect() {
    LevelsManager& levels = LevelsManager::getInstance();
    UnitsManager::forEachHeroUnit([&](Unit& unit) {
        // The magnet reaches beyond the unit's cells, and at the finish the hero runs out of the grid.
        const bool isWideSearch = levels.isMagnetState() || levels.isLevelCompleted();
        // Only the user's unit gets the wide search. Clones look in their own cells even then.
        // Both calls fill the same `_candidates`, which is used up before the next unit's turn.
        if (isWideSearch && unit.isUsers())
            levels.getLevelElementsOnScreen(_candidates);
        else
            _tilesManager->getArrSeElementsInTiles(unit.arrNearestTiles, _candidates);

        for (SimpleElement* element : _candidates) {
            // A `break` inside the switch leaves only the switch, so the wish to end the loop has
            // to be carried out of it.
            Pass pass = Pass::GoesOn;
            switch (element->seType) {
            case SimpleElementType::Taking: pass = meetPickUp(unit, *element, isWideSearch); break;
            case SimpleElementType::Anim: pass = checkTypeOfAnimObject(unit, *element); break;
            case SimpleElementType::Rotate: pass = meetRope(unit, *element); break;
            case SimpleElementType::None: break;
            }
            if (pass == Pass::Ends)
                break;
        }
    });
}

EngineManager::Pass EngineManager::meetPickUp(Unit& unit, SimpleElement& pickUp, bool isWideSearch) {
    // `isMoving` lets a pick-up be drawn in only once. It starts to fly here and is collected in a
    // later pass, when it touches the unit.
    if (unit.isUsers() && !pickUp.isMoving && LevelsManager::getInstance().isMagnetState() &&
        distance(unit.position(), cornerOf(pickUp)) < magnetRadius) {
        pickUp.isMoving = true;
        // The target has to be in the pick-up's own coordinates, so the global distance is taken
        // off its `x`. With `x` 500, `globalX` 300 and the hero at 200, it flies to 400.
        addMotionObject(pickUp, {pickUp.x - (pickUp.globalX - unit.x), unit.y}, magnetSpeed);
        bringToFront(pickUp);
        return Pass::Ends;
    }
    // Sharing a cell is contact enough, unless the search is wide.
    if (!pickUp.isHited && (unit.isUsers() || pickUp.isFruit()) && (!isWideSearch || touches(unit, pickUp))) {
        checkTypeOfObjectCatched(pickUp);
        playContactSound(pickUp);
    }
    return Pass::GoesOn;
}

void EngineManager::checkTypeOfObjectCatched(SimpleElement& pickUp) {
    // Marked at once, so that a second unit meeting it in the same update does not collect it
    // again.
    pickUp.isHited = true;
    pickUp.destroy(true);
    LevelsManager& levels = LevelsManager::getInstance();
    switch (pickUp.reward) {
    case Reward::Fruit: levels.updateFruits(); break;
    case Reward::Banana: levels.updateFruits(bananaFruits); break;
    case Reward::Magnet: levels.setMagnetState(); break;
    case Reward::Clones: _unitsManager->createClones(); break;
    // Modes from pick-ups go straight to the modes manager, without the readiness test of
    // `tryActivateMode`.
    case Reward::Trolley: _modesManager->activateMode(ModeId::Trolley); break;
    case Reward::Ghost: _modesManager->activateMode(ModeId::Ghost); break;
    case Reward::None: break;
    }
}

EngineManager::Pass EngineManager::checkTypeOfAnimObject(Unit& unit, SimpleElement& element) {
    if (!touches(unit, element))
        return Pass::GoesOn;
    // The sound, the animation and the push belong to the first contact, whichever unit makes it.
    // The spring below is outside this block and can throw units again and again.
    if (!std::exchange(element.isHited, true)) {
        playContactSound(element);
        // Without an animation class the element plays its own content once and stops at the end.
        // Otherwise it is asked to create the animation.
        if (element.animationClassName.empty())
            element.playContent = element.stopOnEndOfContentFrame = true;
        else
            element.mustCreateAnimation = true;
        if (element.shiftXHero && unit.isUsers() && !unit.isAloft()) {
            pushHeroBack(*element.shiftXHero);
            return Pass::Ends;
        }
    }
    // In a finished level nobody jumps, and a spring would hold a unit in the air for as long as the two touch.
    const bool canBeThrown = !unit.isAloft() && !unit.isJumping && unit.record->mode == UnitMode::Hold;
    if (element.actionUnit == SimpleElementAction::BigJump && canBeThrown) {
        _unitsManager->trySpecialJump(unit);
        playSound(Sfx::Spring);
    }
    return Pass::GoesOn;
}

void EngineManager::pushHeroBack(double shift) {
    const double ratio = getFpsRatioByMaxFps();
    changeHeroPos(shift * ratio, pushBackSeconds, pushBackSpeed * ratio, pushBackSpeed * ratio);
    LevelsManager& levels = LevelsManager::getInstance();
    // The amount is cut to a whole number: a speed of 25 at a ratio of 1 gives 2, and a speed
    // below 10 gives 0.
    levels.changeSpeedLevel(std::trunc(levels.speedLvlCurrent() / slowDownDivisor * ratio), slowDownSeconds,
                            slowDownStep, SpeedLevel::Down);
}

// A rope can be used once, since `isHited` is not cleared here on release. Only the user's unit
// takes hold, and not while it is aloft, on a rope already or struck.
EngineManager::Pass EngineManager::meetRope(Unit& unit, SimpleElement& rope) {
    const bool canTakeHold = unit.isUsers() && !unit.isAloft() && !unit.isOnRope() && !unit.isWasStrike;
    if (!canTakeHold || rope.isHited || !reaches(unit, rope))
        return Pass::GoesOn;
    rope.isHited = true;
    rope.heroYpos = unit.feet() - rope.globalY;
    // Sharing the rope keeps the object alive while the hero hangs on it, even if the level
    // disposes of it. `checkUnitRotateElem` tests for that.
    unit.seRotate = share(rope);
    playContactSound(rope);
    return Pass::Ends;
}

void EngineManager::checkUnitRotateElem() {
    Unit* hero = unitByUser();
    if (!hero || !hero->isOnRope() || hero->isWasStrike)
        return;
    SimpleElement& rope = *hero->seRotate;
    const Point corner = hero->position() - Point{hero->pivotX, hero->pivotY};
    const bool isInReach = !rope.disposed() && distance(corner, cornerOf(rope)) <= ropeReach;
    if (isInReach)
        swing(*hero, rope);
    // The swing has just given the hero the rope's new angle, so the release is judged on this
    // update's value. A rope that is disposed of or out of reach lets go without a swing.
    if (!isInReach || hero->rotation < ropeReleaseAngle) {
        UnitsManager::resetUnitGravParams(*hero, UnitState::FreeFall);
        hero->letGoOfRope();
    }
}

} // namespace scurrabel
