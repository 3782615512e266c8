#pragma once

#include "runtime/geometry.h"
#include "world/controller/app_value.h"
#include "world/model/game_ids.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace scurrabel {

/// A number that has not been given: every comparison with it is false.
constexpr double unsetNumber = std::numeric_limits<double>::quiet_NaN();

/// "Level_3"; the survive run is level 0.
std::string levelId(int levelNum);

struct SectorModel : IModel {
    SectorModel(int levelNum, int sectorNum);

    /// "Sector_3_1". With "Asset" in front, it names the sector's layout.
    std::string id;
    /// Counted from 1.
    int currentSectorNum;
    int currentLevelNum;
    /// The survive run draws only sectors that have not been used.
    bool sectorUsed = false;
};

using SectorModels = std::vector<std::shared_ptr<SectorModel>>;

/// One entry of the levels file, with the level's sectors and its running state.
struct LevelModel : IModel {
    bool isModeEnabled(ModeId mode) const;

    int currentLevelNum = 0;
    std::string id;
    int helpPage = 0;
    /// 1 to 3: the backgrounds, and the pursuer's look and sounds.
    int locationNum = 0;
    bool needFarMove = false;
    bool needNearMove = false;
    LevelState stateLvl = LevelState::None;
    /// Seconds before the pursuer's first burst, of each rest, and of each burst.
    double timeToStartPursuer = unsetNumber;
    double timeOutPursuer = unsetNumber;
    double timeMovePursuer = unsetNumber;
    /// Pixels a tick at 60 frames a second.
    double pursuerStep = unsetNumber;
    /// Which mode buttons are enabled.
    std::map<ModeId, bool> dicModes;
    /// Never null. Every copy of a record shares the one list.
    std::shared_ptr<SectorModels> vecSectorsInfo = std::make_shared<SectorModels>();
};

/// What a level element was made from.
struct LevelElementModel : IModel {
    std::string id;
    double rotationCreated = unsetNumber;
    double scaleXcreated = 1;
    double scaleYcreated = 1;
    double widthCreated = unsetNumber;
    double heightCreated = unsetNumber;
    Point position;
};

/// One kind of the units file, with a unit's running state.
struct UnitModel : LevelElementModel {
    int type = 0;
    /// Units of different teams are hostile.
    int team = 0;
    UnitMode mode = UnitMode::InLevel;
    ControlBy controlBy = ControlBy::Ai;
    UnitState unitState = UnitState::Basic;
    /// The state after the last finger action.
    UnitState prewState = UnitState::Basic;
    unsigned downJump = 0;
};

/// One mode of the modes file. Times are seconds.
struct ModesModel : IModel {
    ModeId id = ModeId::None;
    /// How long the mode's button charges.
    double callDown = unsetNumber;
    double workTime = unsetNumber;
    /// The work time is counted down and shown; without this the mode lasts until it is switched off.
    bool needUpdInterface = false;
    double delayStart = unsetNumber;
    /// Another mode may start while this one runs.
    bool canSwitch = false;
};

} // namespace scurrabel
