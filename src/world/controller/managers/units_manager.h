#pragma once

#include "runtime/event_dispatcher.h"
#include "world/controller/managers/storage_objects.h"
#include "world/view/level_elements/units/unit.h"

namespace scurrabel {

/// The data of `GameEvents::FLY_HERO`.
struct FlyRequest {
    Unit* u;
    double y;
    FlyDir dir;
};

/// Moves the hero, its clones and the enemies. A finger action only leaves a request in the unit's `unitState`, which
/// the next unit pass carries out.
///
/// It announces the `GameEvents` `UNIT_GRAVITY_STATE`, `FLY_HERO`, `HERO_FALLEN`, `HERO_DEAD`, `DISABLE_MODES` and
/// `LEVEL_COMPLETED`. What concerns the controlled unit does nothing while there is none.
class UnitsManager : public EventDispatcher {
public:
    /// Speeds at take-off.
    static constexpr int JUMP_VALUE = -27;
    static constexpr int JUMP_SPRING = -45;
    /// Arc time a tick, upwards and downwards.
    static constexpr double JUMP_STEP_DEF = 0.55;
    static constexpr double JUMP_STEP_DOWN = 0.4;
    /// Pixels a tick.
    static constexpr double PARACHUTE_STEP = 1.5;
    /// Seconds of protection after a strike, and of hanging on a big obstacle.
    static constexpr double DELAY_LAST_STRIKE = 1;
    static constexpr double DELAY_HOLD = 0.7;

    // The unit pass: units_manager.cpp

    void setHeroUnit();
    void update(double delta);
    void clear();

    Unit* unitByUser() const { return _unitByUser.get(); }
    bool isHeroBelowFloor() const;
    /// Dropping, striking, flying or rising: it does not land.
    static bool isUnitUseAnySpMove(const Unit& unit) { return unit.isDownJump || unit.isAloft() || unit.isJumping; }

    /// Calls the action with each living hero unit, in the order of their coming.
    template <class Action>
    static void forEachHeroUnit(const Action& action) {
        for (const auto& unit : arrUnits().walk())
            if (unit->isLivingHero())
                action(*unit);
    }

    // Finger actions and the arc: units_movement.cpp

    /// A jump from the ground, the parachute in the air, and a line up in flight.
    void tryJumpHero();
    void tryJumpHeroDown();
    void tryHeroParashute();
    void releaseHeroState();
    /// Makes any unit jump in the next pass, wherever it is.
    void trySpecialJump(Unit& unit, int jumpValue = JUMP_SPRING, double step = JUMP_STEP_DEF,
                        AnimKey anim = AnimKey::Jump);
    void unitSetOnPlatform(Unit& unit, Point place, Platform& platform);
    /// Ends the unit's drop; it goes on along its arc.
    static void heroUnderPlatform(Unit& unit);
    /// Starts the arc again from rest, and closes the parachute. A state is set and shown too.
    static void resetUnitGravParams(Unit& unit, std::optional<UnitState> state = std::nullopt);

    // Modes: units_modes.cpp

    /// Notes the hero's mode before it changes.
    void setPriviewActiveMode();
    void heroModeNone();
    /// Clones strike with the hero.
    void heroModeStrike();
    void heroModeBorov();
    void heroModeFly();
    void heroModeTrolley();
    void heroModeGhost();
    bool isHeroModeTrolley() const { return _unitByUser && _unitByUser->currMode == ModeId::Trolley; }
    void crashTrolley();
    void resetIfFlying();

    // Knock-outs and deaths: units_deaths.cpp

    /// Knocks the unit out.
    void heroDieLeft(Unit& unit, bool isBig);
    /// Knocks every unit out, and holds it for so many seconds.
    void heroDieByBoss(double holdDelay);
    /// With `inlvl` the body moves away with the level.
    static void setHeroDeadInLevel(Unit& unit, bool inlvl = false);

    // Clones: units_clones.cpp

    /// Makes three, unless a clone lives.
    void createClones();
    static bool isAnyCloneExists();
    static bool isAnyHeroUnitExists();
    /// Passes the control on, if a clone can take it.
    void controlNearestClone();
    void resetToDefaultStartPointHero();

private:
    static StorageObjects::List<Unit>& arrUnits() { return StorageObjects::getInstance().arrUnits; }
    static void resetJumps();

    void unitControll(Unit& unit);
    void runOut(Unit& unit);
    void checkDelayActions(double delta);

    bool isUnitCanSetWalkAnim(const Unit& unit) const;
    void applyGravity(Unit& unit);
    void carryOutRequest(Unit& unit);
    void flyModeControll();

    bool enterMode(ModeId mode);
    void startStrike(Unit& unit);
    void updateTrolleyCrash(double delta);
    void shieldWork();
    void destroyShield();

    void checkWater(Unit& unit);
    bool isNearFloor(const Unit& unit);
    void checkUnitsContact();
    void meetEnemy(Unit& hero, Unit& enemy);

    std::shared_ptr<Unit> _unitByUser;
    int _tickCheckHit = 0;
    std::optional<double> _delayLastStrike;
    std::optional<double> _delayHolded;
    /// Seconds left of a trolley's crash.
    std::optional<double> _delayReturnDefMode;
    std::shared_ptr<SimpleElement> _seShield;
    int _tickUpdShld = 0;
    std::vector<Platform*> _scanned;
};

} // namespace scurrabel
