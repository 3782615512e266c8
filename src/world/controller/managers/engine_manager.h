#pragma once

#include "runtime/geometry.h"
#include "runtime/owner.h"
#include "runtime/program.h"
#include "world/model/game_ids.h"

namespace scurrabel {

class BossManager;
class HelpManager;
class LevelElement;
class ModesManager;
class Platform;
class PlayInterface;
class PlayInterfaceManager;
class SimpleElement;
class TilesManager;
class Unit;
class UnitsManager;
enum class NotificationsConsts;

/// The hub of the simulation. It owns the managers of the level in play, runs them and the contact rules in a fixed
/// order, and decides what their events mean: a mode for the hero, a hand-over to a clone, the end of the run.
class EngineManager : public Owner {
public:
    static EngineManager& getInstance() { return Program::singleton<EngineManager>(); }

    /// Makes the managers of a new level, which then waits for its first finger action.
    void init();
    void clear();
    void update(double delta);

    /// The first action of a level only starts it. Nothing starts it again once the run has ended.
    void touchedWorld(FingerAction dir = FingerAction::None);
    /// Starts the mode if its button has charged and the hero can be steered.
    void tryActivateMode(ModeId id);
    /// True while the hero is below the floor, where touches on the mode buttons are refused.
    bool isCanActivateMode() const;
    void disableModes();
    /// The widget stands for something that has so many seconds left.
    void blinkingPlayInterface(PlayInterface& pi, double time);
    void updateBossLayer();

    /// The unit that the player steers, or null.
    Unit* unitByUser() const;
    bool isModeReady(ModeId id) const;

    /// End the run as a fall and as the finish line do; a run has one result, and later ones are ignored.
    void gameOver(double delay);
    void completedLevel();

    /// The simulation runs.
    bool isLevelStarted = false;

private:
    friend class Program;
    EngineManager() = default;

    static constexpr double usualGameOverDelay = 0.8;

    enum class TestTrolley { No, Yes };
    /// Whether a unit goes on to the next platform or element in this tick.
    enum class Pass { GoesOn, Ends };

    /// A platform with its size, which is measured once a tick.
    struct MeasuredPlatform {
        Platform* platform;
        double width;
        double height;
    };

    /// An axis without a value is left alone.
    struct MotionTarget {
        std::optional<double> x;
        std::optional<double> y;
    };

    /// Moves a unit or a pick-up at full speed for the time that its way should take.
    struct Motion {
        std::shared_ptr<LevelElement> vObj;
        MotionTarget pos;
        double speed;
        double time;
    };

    // The hub itself: engine_manager.cpp
    void listenToUnits();
    void listenToModes();
    void listenToBoss();
    void listenToHelp();
    void setUpLevel();
    bool canControlHero() const;
    void applyMode(ModeId id);
    void hopBeforeStrike();
    void startStrike();
    void checkIfHeroDead(TestTrolley testTrolley, double gameOverDelay = usualGameOverDelay);
    void handOverToClone();
    void endRun(NotificationsConsts result, std::string_view logLine, double delay);

    // engine_platform_contacts.cpp
    void platformDetect();
    Pass meetPlatform(Unit& unit, std::size_t index);
    void landOnPlatform(Unit& unit, Platform& platform, double top);
    bool isUnitCanStayOnPlatform(const Unit& unit) const;
    Pass followDrop(Unit& unit);
    void meetObstacle(Unit& unit, Platform& obstacle, const Rect& box, bool inReach);
    void smash(Platform& obstacle);
    void hitHeadOn(Unit& unit, const Platform& obstacle);

    // engine_falling_platforms.cpp
    void addFpPlatformToArray(Platform& platform);
    void fallenPlatforms(double delta);
    void visitFallingPlatforms(const Unit& unit, int heroCount, double delta);
    void clearFlPlatforms();

    // engine_element_contacts.cpp
    void simpleElementsDetect();
    Pass meetPickUp(Unit& unit, SimpleElement& pickUp, bool isWideSearch);
    Pass checkTypeOfAnimObject(Unit& unit, SimpleElement& element);
    Pass meetRope(Unit& unit, SimpleElement& rope);
    /// Takes the pick-up away and gives its reward.
    void checkTypeOfObjectCatched(SimpleElement& pickUp);
    void pushHeroBack(double shift);
    void checkUnitRotateElem();

    // engine_motions.cpp
    void changeHeroPos(double xOffset, double delay, double speed, double returnSpeed);
    void returnHeroes(double delta);
    void flyToLine(Unit& unit, double line, FlyDir dir);
    /// The time is reckoned from the view's place plus `searchOffset`. A view has one motion at most.
    void addMotionObject(LevelElement& view, MotionTarget target, double speed, Point searchOffset = {});
    void motionObjects(double delta);
    void onMotionFinish(LevelElement& view);

    bool _hasRunEnded = false;
    std::shared_ptr<PlayInterfaceManager> _playInterfaceManager;
    std::shared_ptr<UnitsManager> _unitsManager;
    std::shared_ptr<ModesManager> _modesManager;
    std::shared_ptr<BossManager> _bossManager;
    std::shared_ptr<HelpManager> _helpManager;
    std::shared_ptr<TilesManager> _tilesManager;

    /// Seconds until the hero units go back to their running places.
    std::optional<double> _delayReturn;
    double _returnSpeed = 0;
    std::vector<Motion> _arrMotions;
    /// The falling platforms that a hero unit has stood on.
    std::vector<std::shared_ptr<Platform>> _arrFpUnderHero;

    // Filled anew in each tick, and kept so that a tick allocates nothing.
    std::vector<MeasuredPlatform> _arrPlatforms;
    std::vector<SimpleElement*> _candidates;
};

} // namespace scurrabel
