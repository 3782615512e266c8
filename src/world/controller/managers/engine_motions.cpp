/*
 * Moves units and pick-ups along straight lines, one step a tick, for a time worked out in
 * advance. The hero shift, its delayed return and the flight to a line all end in
 * `addMotionObject`, which keeps one motion per view in `_arrMotions`. `motionObjects` plays them,
 * and `onMotionFinish` settles what an arrival means.
 */
#include "world/controller/managers/engine_manager.h"

#include "display/native_stage.h"
#include "world/controller/managers/units_manager.h"
#include "world/utils/game_utils.h"
#include "world/view/level_elements/simple_elements/simple_element.h"

namespace scurrabel {

namespace {

constexpr double flySpeed = 10;
constexpr double flyTimeDrop = 15;

Unit* asUnit(LevelElement& view) {
    return view.typeObject() == TypeObject::Unit ? static_cast<Unit*>(&view) : nullptr;
}

} // namespace

// The shift is measured from `pStartCoord`, so repeated calls do not add up: with a start of 200
// and an offset of 60 a unit heads for 260 from wherever it is. A new call also replaces the delay
// that is still running.
void EngineManager::changeHeroPos(double xOffset, double delay, double speed, double returnSpeed) {
    _delayReturn = delay;
    _returnSpeed = returnSpeed;
    UnitsManager::forEachHeroUnit(
        [&](Unit& unit) { addMotionObject(unit, {.x = unit.pStartCoord.x + xOffset}, speed); });
}

void EngineManager::returnHeroes(double delta) {
    if (!_delayReturn || (*_delayReturn -= delta) >= 0)
        return;
    // Emptied first, so the return is ordered once and not again on each later tick.
    _delayReturn.reset();
    UnitsManager::forEachHeroUnit([this](Unit& unit) {
        addMotionObject(unit, {.x = unit.pStartCoord.x}, _returnSpeed);
        if (unit.currMode == ModeId::Strike)
            UnitsManager::resetUnitGravParams(unit, UnitState::Basic);
    });
}

void EngineManager::flyToLine(Unit& unit, double line, FlyDir dir) {
    const Rect size = unit.bounds();
    // The offset alters only the reckoned time, not the path, which stays vertical at `unit.x`.
    // For a unit of 60 by 80 going up it is {-30, -25}.
    const Point offset =
        dir == FlyDir::Up ? Point{-size.width / 2, -size.height / 2 + flyTimeDrop} : Point{size.width / 2, flyTimeDrop};
    addMotionObject(unit, {unit.x, line}, flySpeed, offset);
}

void EngineManager::addMotionObject(LevelElement& view, MotionTarget target, double speed, Point searchOffset) {
    const double step = GameUtils::getValueByFps(speed);
    const Point aim{target.x.value_or(view.x), target.y.value_or(view.y)};
    // Ticks become seconds here: 300 units at a step of 10 are 30 ticks, which is 0.5 seconds at
    // 60 frames.
    const double time = distance(view.position() + searchOffset, aim) / step / nativeStage().frameRate;
    std::erase_if(_arrMotions, [&](const Motion& motion) { return motion.vObj.get() == &view; });
    _arrMotions.push_back({share(view), target, step, time});
}

// A view that arrives early steps back and forth across its target.
void EngineManager::motionObjects(double delta) {
    for (auto motion = _arrMotions.begin(); motion != _arrMotions.end(); ++motion) {
        LevelElement& view = *motion->vObj;
        const MotionTarget& target = motion->pos;
        const double angle =
            GameUtils::getAngle(view.x, view.y, target.x.value_or(view.x), target.y.value_or(view.y), false);
        if (target.x)
            view.x += std::cos(angle) * motion->speed;
        if (target.y) {
            const double y = view.y + std::sin(angle) * motion->speed;
            if (Unit* unit = asUnit(view))
                unit->setY(y);
            else
                view.y = y;
        }
        if (motion->time < 0) {
            // This copy keeps the view alive after its motion is erased.
            const auto finished = motion->vObj;
            _arrMotions.erase(motion);
            onMotionFinish(*finished);
            // The motions after it wait for a tick.
            return;
        }
        motion->time -= delta;
    }
}

void EngineManager::onMotionFinish(LevelElement& view) {
    if (Unit* unit = asUnit(view)) {
        unit->isFlyingSection = false;
        const bool hasFlown = unit->currMode == ModeId::Fly || (unit->prewMode == ModeId::Fly && unit->isGravity);
        // A motion shares ownership of its unit, so the unit may have been disposed of on the way.
        if (hasFlown && unit->isUsers() && !unit->disposed()) {
            UnitsManager::resetUnitGravParams(*unit);
            unit->prewMode = ModeId::None;
        }
    } else if (auto& pickUp = dynamic_cast<SimpleElement&>(view); !pickUp.isHited) {
        checkTypeOfObjectCatched(pickUp);
    }
}

} // namespace scurrabel
