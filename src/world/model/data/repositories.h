#pragma once

#include "runtime/program.h"
#include "world/model/records.h"

namespace scurrabel {

// Each repository hands out copies, and a record of defaults for an id that it lacks. Of two entries with one id,
// the first counts.

/// Filled at every level start, so that each level begins with an empty sector list.
class LevelsRepository {
public:
    static LevelsRepository& getInstance() { return Program::singleton<LevelsRepository>(); }

    void init();
    void clear() { _levels.clear(); }
    LevelModel getNewLevelModelById(std::string_view id) const;
    /// The number of entries that the last `init` read, less one.
    int maxLevel() const { return _maxLevel; }

private:
    friend class Program;
    LevelsRepository() = default;

    std::map<std::string, LevelModel, std::less<>> _levels;
    int _maxLevel = 0;
};

/// Filled at every level start.
class UnitsRepository {
public:
    static UnitsRepository& getInstance() { return Program::singleton<UnitsRepository>(); }

    void init();
    void clear() { _units.clear(); }
    UnitModel getNewUnitsModelById(std::string_view id) const;

private:
    friend class Program;
    UnitsRepository() = default;

    std::map<std::string, UnitModel, std::less<>> _units;
};

/// Read once, at first use.
class ModesRepository {
public:
    static ModesRepository& getInstance() { return Program::singleton<ModesRepository>(); }

    ModesModel getNewModelById(ModeId id) const;

private:
    friend class Program;
    ModesRepository();

    std::map<ModeId, ModesModel> _modes;
};

} // namespace scurrabel
