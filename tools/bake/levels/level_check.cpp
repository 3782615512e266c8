/*
 * Judges parsed levels against the rules of play and gathers what breaks them as text with file
 * and line. `checkLevels` gives each level to a `LevelCheck`, which looks at the header and then,
 * sector by sector, at ground runs, single cells and the stretches that must be clear. The checks
 * add to one shared list rather than throw, so a single bake can name the faults of several
 * levels. A map of sector drawings, carried from level to level, finds repeats. The layout code
 * leans on this: it builds runs without testing for a missing kit or an impossible length.
 */
#include "bake/levels/level_check.h"

#include "bake/files.h"
#include "bake/levels/legend.h"
#include "bake/levels/sector_layout.h"
#include "runtime/text.h"

#include <map>

namespace scurrabel {
namespace {

constexpr int floorRow = SectorGrid::floorRow;
constexpr int columnCount = SectorGrid::columnCount;

/// By level number.
constexpr std::array<std::size_t, lastLevel + 1> sectorCounts{25, 9,  8,  13, 12, 12, 11, 13, 14, 8,  10, 12, 12,
                                                              14, 15, 16, 17, 9,  11, 14, 16, 17, 18, 20, 22};

/// The hero starts in column 5, and runs while the gate is still opening.
constexpr int runwayColumns = 14;
/// Two columns further the level begins to glide to its end, and the hero can no longer be steered.
constexpr int finishColumn = 12;
// Sectors of the survive run may follow each other in any order, so each border must fit any
// neighbour.
constexpr int surviveBorderColumns = 3;
/// Keeps a tree top within the part of its sector that is there whenever it can be seen.
constexpr int treeMargin = 3;
/// A rolling stone finds no ground left of its own sector, and one that is in reach at the start sets off at once.
constexpr int rollingColumns = 8, firstRollingColumn = 27;
/// Where the hero is, counted from the level's start, when the buttons have charged for the first time.
constexpr int firstChargedColumn = 70;

class LevelCheck {
public:
    LevelCheck(const LevelSource& level, std::vector<std::string>& problems) : _level(level), _problems(problems) {}

    void run() {
        checkHeader();
        for (_index = 0; _index < _level.sectors.size(); ++_index) {
            for (const GroundRun& run : _level.runsOf(_index))
                checkRun(run);
            for (int row = 0; row < SectorGrid::rowCount; ++row)
                for (int column = 0; column < columnCount; ++column)
                    checkCell(row, column);
            checkEnds();
        }
    }

private:
    const SectorGrid& sector() const { return _level.sectors[_index]; }

    // Columns in messages count from 0. A row that the source leaves out is reported at its
    // sector's title.
    void report(int row, int column, std::string_view message) {
        _problems.push_back(_level.at(sector().lines[row], concat("column ", column, ": ", message)));
    }

    void checkHeader() {
        // The number is used as an index even for a draft, so it must lie between 0 and
        // `lastLevel`.
        const std::size_t wanted = sectorCounts[_level.number];
        if (!_level.isDraft && _level.sectors.size() != wanted)
            _problems.push_back(_level.at(1, concat("there are ", _level.sectors.size(), " sectors, not ", wanted)));
        // The survive run has no stars. Its three zeros would fail the test for rising thresholds.
        if (_level.number == surviveLevel)
            return;
        const auto [one, two, three] = _level.stars;
        if (one < 1 || two <= one || three <= two)
            _problems.push_back(_level.at(_level.starsLine, "each star must ask for more than the one before"));
        if (three > _level.fruit())
            _problems.push_back(_level.at(_level.starsLine, concat("there is only ", _level.fruit(), " fruit")));
    }

    // Stops at the first fault that makes the later tests pointless; the kit must be known before
    // `canBuild` can use it.
    void checkRun(const GroundRun& run) {
        const GroundKit* kit = findKit(run.sign, _level.location);
        if (!kit)
            return report(run.row, run.first, "this location has no such ground");
        if (run.row % 2 != 0)
            return report(run.row, run.first, "ground lies between two lines: count the rows from the floor");
        // Row 0 is even and so passes the test above.
        if (run.row == 0)
            return report(run.row, run.first, "ground on the top line would carry the hero off the screen");
        if (run.row == floorRow ? isRaisedGround(run.sign) : run.sign == Signs::floor)
            return report(run.row, run.first, "the last row, and no other, holds floor; it holds no raised ground");
        // With both end pieces, a run of 3 leaves one inner column, but a middle piece is two
        // wide. There is no return here, so a missing foot is reported as well.
        if (!canBuild(run, *kit))
            report(run.row, run.first, concat("no pieces make this run of ", run.length, ": add or take a column"));
        for (int column = run.first; isRaisedGround(run.sign) && column < run.first + run.length; ++column)
            if (!hasFoot(run.row, column))
                return report(run.row, column, "raised ground floats: it needs floor or more of it two lines below");
    }

    /// Raised ground is drawn a little more than two lines deep.
    bool hasFoot(int row, int column) const {
        // Two rows make one line. Raised ground on row 8 is just above the floor row and passes at
        // once; on row 4 it needs raised ground on row 6 or 8. `at` gives empty below the grid, so
        // row + 4 may run past the end.
        const char twoLinesDown = sector().at(row + 4, column);
        return row + 2 == floorRow || isRaisedGround(sector().at(row + 2, column)) || isRaisedGround(twoLinesDown) ||
               twoLinesDown == Signs::floor;
    }

    void checkCell(int row, int column) {
        const char sign = sector().at(row, column);
        // Water is plain only in the last row and empty only above it, so a blank in the last row
        // goes on to be reported.
        if (isGround(sign) || sign == (row == floorRow ? Signs::water : Signs::empty))
            return;
        if (row == floorRow)
            return report(row, column, "the last row holds only ground and water");
        if (const Thing* thing = findThing(sign))
            checkThing(*thing, row, column);
        else
            report(row, column, concat("'", std::string(1, sign), "' means nothing here"));
    }

    void checkThing(const Thing& thing, int row, int column) {
        // Row 0 has nothing above it, which `at` answers with empty. The row below exists, since
        // `checkCell` has dealt with the last row.
        const char above = sector().at(row - 1, column), below = sector().at(row + 1, column);
        const bool stands = thing.stance == Stance::Standing || thing.stance == Stance::Rolling;
        // Falling ground counts as ground elsewhere, but it is not firm enough to stand on.
        if (stands && (!isGround(below) || below == Signs::falling))
            report(row, column, concat("the ", thing.label, " floats: it needs firm ground in the row below"));

        if (thing.stance == Stance::Rolling && column < (_index == 0 ? firstRollingColumn : rollingColumns))
            report(row, column, "the rolling stone has no room to roll: set it further right");

        // Must agree with `addThing` in the layout, which adds a tree top to a hanging thing
        // unless a rope or ground is right above it.
        const bool needsTree = thing.stance == Stance::Overhead ||
                               (thing.stance == Stance::Hanging && above != Signs::rope && !isGround(above));
        if (needsTree && row > 1)
            report(row, column, concat("the ", thing.label, " floats: it belongs in the top two of eleven rows"));
        // With 32 columns and a margin of 3, columns 3 to 28 are allowed.
        if (needsTree && (column < treeMargin || column >= columnCount - treeMargin))
            report(row, column, concat("a tree top keeps ", treeMargin, " columns from the sector's borders"));

        for (std::size_t mode = 0; mode < buttonModes.size(); ++mode) {
            if (thing.help != buttonModes[mode].id)
                continue;
            if (!_level.modes[mode])
                report(row, column, "the level does not have this mode");
            // Columns are counted through from the level's start: 2 * 32 + 6 = 70 is column 6 of
            // the third sector. The message spells this out, so it must change along with the
            // constant.
            if (static_cast<int>(_index) * columnCount + column < firstChargedColumn)
                report(row, column, "no button has charged before column 6 of the third sector");
        }
    }

    // The start rule is independent of the others: a level of one sector must satisfy both start
    // and finish, and the first survive sector both start and borders.
    void checkEnds() {
        if (_index == 0)
            checkClear(0, runwayColumns, concat("a level starts with ", runwayColumns, " columns of clear floor"));
        if (_level.number == surviveLevel) {
            const std::string rule =
                concat("a survive sector has ", surviveBorderColumns, " columns of clear floor at each border");
            checkClear(0, surviveBorderColumns, rule);
            checkClear(columnCount - surviveBorderColumns, columnCount, rule);
        } else if (_index + 1 == _level.sectors.size()) {
            checkClear(finishColumn, columnCount, concat("a level ends with clear floor from column ", finishColumn));
        }
    }

    /// Floor, with nothing over it but pick-ups, markers and tree tops.
    void checkClear(int first, int end, std::string_view rule) {
        // Goes from the floor upwards and stops at the first offence, so a stretch yields one
        // report for each rule.
        for (int row = floorRow; row >= 0; --row) {
            for (int column = first; column < end; ++column) {
                const char sign = sector().at(row, column);
                const Thing* thing = findThing(sign);
                // A sign that is neither thing nor ground passes here, because `checkCell` already
                // reports it unless it is empty.
                const bool harmless =
                    thing ? thing->stance == Stance::InAir || thing->stance == Stance::Overhead : !isGround(sign);
                if (row == floorRow ? sign != Signs::floor : !harmless)
                    return report(row, column, rule);
            }
        }
    }

    const LevelSource& _level;
    std::vector<std::string>& _problems;
    // The sector under check. `run` sets it before it calls the methods that read it through
    // `sector`.
    std::size_t _index = 0;
};

} // namespace

// A finished level must not be in both spans, or its own sectors would count as repeats.
void checkLevels(std::span<const LevelSource> levels, std::span<const LevelSource> others) {
    std::vector<std::string> problems;
    // The key is the drawing alone, so a different title does not make a sector new. The value
    // says where it was first seen.
    std::map<decltype(SectorGrid::rows), std::string> seen;
    // These go in first, so that a repeat is blamed on `levels`. Repeats among `others` themselves
    // pass silently.
    for (const LevelSource& level : others)
        for (const SectorGrid& sector : level.isDraft ? std::vector<SectorGrid>{} : level.sectors)
            seen.emplace(sector.rows, level.at(sector.titleLine, sector.title));
    for (const LevelSource& level : levels) {
        LevelCheck(level, problems).run();
        // A draft is checked by the rules above but never enters the map, so it neither repeats a
        // sector nor blocks one.
        if (level.isDraft)
            continue;
        for (const SectorGrid& sector : level.sectors) {
            // On a repeat, `emplace` leaves the map as it was and returns the earlier entry, whose
            // place the message names.
            const auto [first, isNew] = seen.emplace(sector.rows, level.at(sector.titleLine, sector.title));
            if (!isNew)
                problems.push_back(level.at(sector.titleLine, "the sector is the same as " + first->second));
        }
    }
    failOnProblems(problems);
}

} // namespace scurrabel
