/*
 * Turns the levels, units and modes files into records keyed by id and hands out copies of them. A
 * reader function fills one record from one entry, and the repository then stores it under its id.
 * Levels and units are found only after `init` has run, while the modes are loaded by their
 * constructor.
 */
#include "world/model/data/repositories.h"

#include "runtime/runtime.h"
#include "world/model/data/xml_assets.h"

namespace scurrabel {

using namespace XMLassets;

namespace {

// Returns by value, so a caller may change its record without touching the table. The text tables
// use `std::less<>`, which lets a `string_view` be looked up without building a string.
template <class Table, class Id>
typename Table::mapped_type copyOrDefault(const Table& table, const Id& id) {
    const auto found = table.find(id);
    return found == table.end() ? typename Table::mapped_type{} : found->second;
}

LevelModel readLevel(pugi::xml_node entry) {
    LevelModel level;
    level.id = readText(entry, "id");
    level.helpPage = readInt(entry, "helpPage");
    level.locationNum = readInt(entry, "locationNum");
    level.needFarMove = readFlag(entry, "bgFarMove");
    level.needNearMove = readFlag(entry, "bgNearMove");
    level.timeToStartPursuer = readReal(entry, "timeToStartPursuer");
    level.timeOutPursuer = readReal(entry, "timeOutPursuer");
    level.timeMovePursuer = readReal(entry, "timeMovePursuer");
    level.pursuerStep = readReal(entry, "pursuerStep");
    // A mode with an unknown id is left out. For a mode listed twice the last flag wins, because
    // the assignment overwrites.
    for (const pugi::xml_node mode : entry.child("modes").children("mode"))
        if (const auto id = toModeId(readText(mode, "id")))
            level.dicModes[*id] = readFlag(mode, "enable");
    return level;
}

UnitModel readUnit(pugi::xml_node entry) {
    UnitModel unit;
    unit.id = readText(entry, "id");
    unit.type = readInt(entry, "type");
    unit.team = readInt(entry, "team");
    // The file holds the enum's number: 0 gives `InLevel` and 1 gives `Hold`. An absent field
    // reads as 0, and so as `InLevel`.
    unit.mode = static_cast<UnitMode>(readInt(entry, "mode"));
    unit.controlBy = static_cast<ControlBy>(readInt(entry, "controlBy"));
    unit.downJump = static_cast<unsigned>(readInt(entry, "downJump"));
    return unit;
}

ModesModel readMode(pugi::xml_node entry) {
    ModesModel mode;
    mode.id = toModeId(readText(entry, "id")).value_or(ModeId::None);
    mode.callDown = readReal(entry, "callDown");
    mode.workTime = readReal(entry, "workTime");
    mode.delayStart = readReal(entry, "delayStart");
    mode.needUpdInterface = readFlag(entry, "updInterf");
    mode.canSwitch = readFlag(entry, "canSwitch");
    return mode;
}

} // namespace

// Counting from -1 leaves the entry count less one: three entries give 2, and an empty file gives
// -1. `emplace` keeps a record that is already stored, so a reload replaces old records only after
// `clear`.
void LevelsRepository::init() {
    _maxLevel = -1;
    const XmlDocument file = getLevelsXML();
    for (const pugi::xml_node entry : entries(file)) {
        const LevelModel level = readLevel(entry);
        _levels.emplace(level.id, level);
        ++_maxLevel;
    }
}

LevelModel LevelsRepository::getNewLevelModelById(std::string_view id) const {
    return copyOrDefault(_levels, id);
}

void UnitsRepository::init() {
    const XmlDocument file = getUnitsXML();
    for (const pugi::xml_node entry : entries(file)) {
        const UnitModel unit = readUnit(entry);
        _units.emplace(unit.id, unit);
        trace("Unit", unit.id, "type", unit.type, "team", unit.team);
    }
}

UnitModel UnitsRepository::getNewUnitsModelById(std::string_view id) const {
    return copyOrDefault(_units, id);
}

ModesRepository::ModesRepository() {
    const XmlDocument file = getModesXML();
    for (const pugi::xml_node entry : entries(file)) {
        const ModesModel mode = readMode(entry);
        // `readMode` gives `None` for an id it does not know, and such an entry must not become a
        // record.
        if (mode.id == ModeId::None)
            continue;
        _modes.emplace(mode.id, mode);
        trace("Mode", modeName(mode.id), "cooldown", mode.callDown, "work time", mode.workTime, "shown",
              mode.needUpdInterface, "can switch", mode.canSwitch);
    }
}

ModesModel ModesRepository::getNewModelById(ModeId id) const {
    return copyOrDefault(_modes, id);
}

} // namespace scurrabel
