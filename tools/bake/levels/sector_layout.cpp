#include "bake/levels/sector_layout.h"

#include "bake/files.h"
#include "runtime/text.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr int columnCount = SectorGrid::columnCount;
constexpr int columnWidth = SectorGrid::columnWidth;
constexpr int floorRow = SectorGrid::floorRow;
constexpr int middleColumns = 2;

constexpr double waterTop = 690;
/// Below its line, where a thing's foot belongs. Any lower, and a stone would lift the hero instead of stopping it.
constexpr double footDepth = 48;
/// Below its row's top: at this height over a platform, a running hero meets a pick-up.
constexpr double pickUpCentre = 48;
/// From a tree top's left edge to the rope that hangs from it.
constexpr double ropeInTree = 212;
constexpr Point finishBanner{1600, 330};
/// The last sector comes to rest before the hero has left the screen, which takes this much more floor.
constexpr int runOutColumns = 16;

bool hasLeftEnd(const GroundRun& run, const GroundKit& kit) {
    return !run.openLeft && !kit.left.empty();
}

bool hasRightEnd(const GroundRun& run, const GroundKit& kit) {
    return !run.openRight && !kit.right.empty();
}

int innerColumns(const GroundRun& run, const GroundKit& kit) {
    return run.length - hasLeftEnd(run, kit) - hasRightEnd(run, kit);
}

/// The game finds a spring, bush or box by the cell of its centre, and looks no lower than the hero's own cell. On
/// some lines that lifts the thing a little.
double standingTop(const Thing& thing, int line, double height) {
    constexpr int cellSize = 64;
    const int lowestCentre = (line / cellSize + 1) * cellSize - 1;
    const double top = line + footDepth - height;
    return thing.className.starts_with("Platform") ? top : std::min(top, lowestCentre - height / 2);
}

class SectorBuilder {
public:
    SectorBuilder(const LevelSource& level, std::size_t index, const SymbolLibrary& art)
        : _level(level), _index(index), _grid(level.sectors[index]), _art(art) {}

    std::vector<Piece> build() {
        const bool isLast = _level.number != surviveLevel && _index + 1 == _level.sectors.size();
        addWater();
        for (GroundRun run : _level.runsOf(_index)) {
            if (isLast && run.openRight)
                run.length += runOutColumns;
            addRun(run, SectorGrid::topOf(run.row));
        }
        std::stable_sort(_pieces.begin(), _pieces.end(),
                         [](const Piece& a, const Piece& b) { return a.place.x < b.place.x; });
        if (isLast)
            add("PlatformTree", "finish", finishBanner);
        for (int column = 0; column < columnCount; ++column)
            for (int row = 0; row < floorRow; ++row)
                if (const Thing* thing = findThing(_grid.at(row, column)))
                    addThing(*thing, row, column);
        return std::move(_pieces);
    }

private:
    Rect frameOf(std::string_view className) const {
        const std::optional<SymbolInstance> picture = _art.create(concat("Asset", className));
        if (!picture || !picture->hint())
            throw BakeError(_level.at(_grid.titleLine, concat("the art has no picture Asset", className)));
        return *picture->hint();
    }

    void add(std::string_view className, std::string_view kind, Point place) {
        _pieces.push_back({concat("Asset", className), concat(kind, _pieces.size()), place});
    }

    /// Water reaches a column under the floor on each side of a gap.
    bool isWet(int column) const {
        const auto isGap = [&](int at) { return _level.signAt(_index, floorRow, at) != Signs::floor; };
        return column < columnCount && (isGap(column - 1) || isGap(column) || isGap(column + 1));
    }

    void addWater() {
        for (int column = 0; column < columnCount; ++column) {
            if (!isWet(column))
                continue;
            GroundRun run{Signs::water, floorRow, column, 0};
            while (isWet(column))
                column += middleColumns;
            run.length = column - run.first;
            run.first -= std::max(0, column - columnCount);
            addRun(run, waterTop);
        }
    }

    void addRun(const GroundRun& run, double top) {
        const GroundKit& kit = *findKit(run.sign, _level.location);
        // The game looks for this spelling, to leave out the splash of a unit that sinks behind the floor.
        const std::string_view kind = run.sign == Signs::floor ? "fllor" : "ground";
        const auto addPiece = [&](std::string_view name, int column) {
            add(concat("Platform", name), kind, {1.0 * column * columnWidth, top});
        };
        if (!run.openLeft && !run.openRight && (run.length == 2 || run.length == 4))
            if (const std::string_view whole = kit.wholes[run.length / 4]; !whole.empty())
                return addPiece(whole, run.first);

        int column = run.first;
        if (hasLeftEnd(run, kit))
            addPiece(kit.left, column++);
        const int end = column + innerColumns(run, kit);
        while (column < end) {
            // The last middle of an odd length lies half over the one before it.
            column = std::min(column, end - middleColumns);
            int middles = kit.longest;
            while (column + middles * middleColumns > end)
                middles /= 2;
            const bool takesSecond = !kit.middles[1].empty() && (column / middleColumns + _index) % 3 == 0;
            addPiece(middles > 1 ? concat(middles, kit.longMiddle) : concat(kit.middles[takesSecond]), column);
            column += middles * middleColumns;
        }
        if (hasRightEnd(run, kit))
            addPiece(kit.right, end);
    }

    void addThing(const Thing& thing, int row, int column) {
        const double centre = (column + 0.5) * columnWidth;
        if (thing.stance == Stance::Overhead)
            return addTreeTop(centre);

        const Rect frame = frameOf(thing.className);
        Point place{centre - frame.width / 2, 1.0 * SectorGrid::topOf(row)};
        if (thing.stance == Stance::InAir)
            place.y += pickUpCentre - frame.height / 2;
        else if (thing.stance == Stance::Standing)
            place.y = standingTop(thing, SectorGrid::topOf(row + 1), frame.height);
        else if (thing.stance == Stance::Rolling)
            place.y = SectorGrid::topOf(row + 1) - frame.height / 2;
        else if (const char above = _grid.at(row - 1, column); above == Signs::rope)
            return;
        else if (!isGround(above))
            addTreeTop(place.x);

        add(thing.className, thing.help.empty() ? "thing" : "marker_start", place);
        if (!thing.help.empty())
            _pieces.back().name += concat("_", thing.help);
    }

    void addTreeTop(double ropeX) { add(concat("PlatformTopTreeH", _level.location), "tree", {ropeX - ropeInTree, 0}); }

    const LevelSource& _level;
    std::size_t _index;
    const SectorGrid& _grid;
    const SymbolLibrary& _art;
    std::vector<Piece> _pieces;
};

} // namespace

bool canBuild(const GroundRun& run, const GroundKit& kit) {
    const int inner = innerColumns(run, kit);
    return run.sign == Signs::falling ? inner % middleColumns == 0 : inner == 0 || inner >= middleColumns;
}

std::vector<Piece> layOutSector(const LevelSource& level, std::size_t sector, const SymbolLibrary& art) {
    return SectorBuilder(level, sector, art).build();
}

} // namespace scurrabel
