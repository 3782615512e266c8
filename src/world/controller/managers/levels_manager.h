#pragma once

#include "runtime/program.h"
#include "world/controller/managers/back_grounds_manager.h"
#include "world/model/records.h"

namespace scurrabel {

class Platform;
class Sector;
class SimpleElement;

/// Makes a level move: it streams and scrolls the sectors, owns every change of speed, and keeps the run's counts.
///
/// Speeds are pixels a tick. The current speed is scaled to the frame rate; every other one is written for 60 frames
/// a second.
class LevelsManager {
public:
    static constexpr double SPEED_LEVEL_START = 5;
    static constexpr int DEL_STEPS_START = 400;
    static constexpr double MAGNET_START = 10;

    static LevelsManager& getInstance() { return Program::singleton<LevelsManager>(); }

    void createLevel(const LevelModel& levelModel);
    void destroyLevel();
    void update(double delta);

    /// The live sectors, from the left: one or two.
    const std::vector<std::shared_ptr<Sector>>& arrSectors() const { return _arrSectors; }
    /// The newest sector as of the last scan, or null.
    Sector* getCurrentSector() const { return _curSector.get(); }
    /// Both scan the sectors, and replace the list's contents. Elements that have been destroyed are found too.
    void getLevelElementsOnScreen(std::vector<Platform*>& found);
    void getLevelElementsOnScreen(std::vector<SimpleElement*>& found);

    int fruits() const { return _fruits; }
    void updateFruits(int addNum = 1);
    /// Counted in the survive run only.
    int steps() const { return _steps; }
    /// Starts the magnet's time, or starts it again.
    void setMagnetState();
    bool isMagnetState() const { return _magnetTime > 0; }

    double speedLvlCurrent() const { return _speedLvlCurrent; }
    /// Ramps towards `speed` by `step` a tick for `time` seconds, and then returns to the default speed.
    void changeSpeedLevel(double speed, double time, double step, SpeedLevel speedMode);
    void setStrikeState(double time);
    /// Whether a strike still gathers speed.
    bool isLvlStrikeState() const { return _isLevelStrike; }
    void resetLvlSpeed();
    void stopMoveLevel();
    /// Whether the level has been stopped or glides to its end.
    bool isLevelCompleted() const { return _level.stateLvl == LevelState::Finished; }

    /// How much faster than by default the level moves.
    double getDiffSpeed() const;
    /// Unlike the other two, this takes the default speed unscaled.
    double getRatioCurrSpeedByDefault() const { return _speedLvlCurrent / _speedLevelDefault; }
    double getRatioCurrSpeedByStartSpeed() const;

    /// Outside a level these are unset, and the location is 0.
    double getTimeToStartPursuer() const { return _level.timeToStartPursuer; }
    double getTimeOutPursuer() const { return _level.timeOutPursuer; }
    double getTimeMovePursuer() const { return _level.timeMovePursuer; }
    double getPursuerStep() const { return _level.pursuerStep; }
    int getLocationNum() const { return _level.locationNum; }

    int currentLevelNum = 0;
    bool needToStopLevel = false;

private:
    friend class Program;
    LevelsManager() = default;

    struct SpeedChange {
        SpeedLevel mode = SpeedLevel::Default;
        double newSpeed = 0;
        double speedStep = 0;
        /// Seconds until the return to the default speed; unset from then on.
        std::optional<double> changeSpeedTime;
    };

    /// The speed, and the distance to the place of rest, when the end glide began.
    struct Glide {
        double speed;
        double distToSecEnd;
    };

    void createSector(const std::shared_ptr<SectorModel>& record, double x);
    void streamSectors();
    void glideToEnd(double x);
    std::shared_ptr<SectorModel> drawSurviveSector();
    void dropLeadingSector();
    void countSteps();
    void updateMagnet(double delta);
    template <class Visit>
    void scan(const Visit& visit);

    void updateSpeedTimer(double delta);
    void rampSpeed();

    LevelModel _level;
    std::vector<std::shared_ptr<Sector>> _arrSectors;
    std::shared_ptr<Sector> _curSector;
    BackGroundsManager _backGroundManager;

    double _speedLevelDefault = SPEED_LEVEL_START;
    double _speedLvlCurrent = 0;
    SpeedChange _change;
    bool _isLevelStrike = false;
    std::optional<Glide> _glide;

    int _fruits = 0;
    int _steps = 0;
    /// Scrolled since the last step.
    double _stepDistance = 0;
    /// The step count at which the survive run next speeds up.
    int _delSteps = DEL_STEPS_START;
    double _magnetTime = 0;
};

} // namespace scurrabel
