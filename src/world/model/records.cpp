/*
 * Builds the ids of levels and sectors, and looks up a level's modes.
 */
#include "world/model/records.h"

#include "runtime/text.h"

namespace scurrabel {

std::string levelId(int levelNum) {
    return concat("Level_", levelNum);
}

SectorModel::SectorModel(int levelNum, int sectorNum)
    : id(join("_", "Sector", levelNum, sectorNum)), currentSectorNum(sectorNum), currentLevelNum(levelNum) {}

bool LevelModel::isModeEnabled(ModeId mode) const {
    // A mode without an entry counts as disabled, and asking adds none.
    const auto found = dicModes.find(mode);
    return found != dicModes.end() && found->second;
}

} // namespace scurrabel
