/*
 * Sorts the simple elements and the units into a fixed grid of cells, so that other code can ask
 * what stands near a point. `init` has to come first, as it fills the cells row by row and
 * `cellAt` counts on that order; before it and after `clear` the lookups give null. A tick places
 * the units first and then the elements, both through `getTileByCoords`, while the list of
 * elements on screen is renewed only at intervals.
 */
#include "world/controller/managers/tiles_manager.h"

#include "framework/addons.h"
#include "runtime/text.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/storage_objects.h"
#include "world/model/global_settings.h"
#include "world/view/level_elements/simple_elements/simple_element.h"
#include "world/view/level_elements/units/unit.h"

namespace scurrabel {

namespace {

constexpr int scanInterval = 5;
constexpr int sweepInterval = 20;

constexpr double gridLeft = GlobalSettings::getScreenXOffSet();
/// Where the cells stand as views, from the visible left edge. Lookups take no notice of it.
constexpr int drawnLeft = 192;
constexpr std::size_t usualCrowd = 16;

constexpr double ropeLead = 10;
constexpr double wideElementLead = 1.3 * TilesManager::cellSize;

/// How far above its centre a unit's upper cell is looked up.
double upwardReach(const Unit& unit) {
    // Gravity is asked first, so a falling unit that strikes reaches 20 and not 30.
    if (unit.isGravity)
        return 20;
    if (unit.isSlowFalling || unit.currMode == ModeId::Strike)
        return 30;
    // On a rope both lookups of `placeUnit` fall into the same cell; otherwise the upper one lies
    // one row higher.
    return unit.isOnRope() ? 0 : TilesManager::cellSize;
}

} // namespace

void TilesManager::init() {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Cell& cell = *_arrTiles.emplace_back(make<Cell>());
            cell.row = row;
            cell.column = column;
            cell.cellSize = cellSize;
            cell.id = concat(row, "_", column, "_tile");
            cell.x = std::trunc(addons().left()) + drawnLeft + column * cellSize;
            cell.y = row * cellSize;
            cell.elements.reserve(usualCrowd);
            appFacade().addObjectWithoutRegistration(cell);
        }
    }
}

void TilesManager::update() {
    for (const auto& unit : StorageObjects::getInstance().arrUnits.walk())
        placeUnit(*unit);

    if (++_tickCheckSe % scanInterval == 0) {
        // `_scanned` is only a buffer of bare pointers. The elements are shared into `_onScreen`,
        // which keeps them alive until the next scan, five ticks later.
        LevelsManager::getInstance().getLevelElementsOnScreen(_scanned);
        _onScreen.clear();
        for (SimpleElement* element : _scanned)
            _onScreen.push_back(share(*element));
    }
    for (const auto& element : _onScreen)
        placeElement(element);
}

void TilesManager::clear() {
    for (const auto& cell : std::exchange(_arrTiles, {}))
        cell->removeFromParent(true);
    _onScreen.clear();
}

void TilesManager::getArrSeElementsInTiles(const std::vector<Tile*>& tiles, std::vector<SimpleElement*>& found) const {
    found.clear();
    for (Tile* tile : tiles)
        if (tile)
            for (const auto& element : cellOf(*tile).elements)
                found.push_back(element.get());
}

Tile* TilesManager::getTileByCoords(double x, double y) const {
    // The range is checked before the casts, which round towards zero and would turn an x of -10
    // into column 0. With x 130 and y 70 the result is row 1, column 2.
    if (!Rect{0, 0, columns * cellSize, rows * cellSize}.contains({x, y}))
        return nullptr;
    return cellAt(static_cast<int>(y / cellSize), static_cast<int>(x / cellSize));
}

Tile* TilesManager::getTileRelativelyCurrentTile(const Tile* tile, TileDir dir, int findNum) const {
    if (!tile)
        return nullptr;
    // The cast is unchecked, so the tile has to be one of this grid's own.
    const auto& from = static_cast<const Cell&>(*tile);
    switch (dir) {
    case TileDir::Top: return cellAt(from.row - findNum, from.column);
    case TileDir::Bottom: return cellAt(from.row + findNum, from.column);
    case TileDir::Left: return cellAt(from.row, from.column - findNum);
    case TileDir::Right: return cellAt(from.row, from.column + findNum);
    }
    return nullptr;
}

TilesManager::Cell* TilesManager::cellAt(int row, int column) const {
    const bool isInside = row >= 0 && row < rows && column >= 0 && column < columns;
    return isInside && !_arrTiles.empty() ? _arrTiles[row * columns + column].get() : nullptr;
}

// Clones run a little ahead of the hero but look at its column. Outside the grid a unit keeps the cells it had.
void TilesManager::placeUnit(Unit& unit) const {
    const double lead = unit.pStartCoord.x - GlobalSettings::getInstance().pUnitStart.x;
    const double x = unit.x - (gridLeft + lead - (unit.isOnRope() ? ropeLead : 0));
    // An empty list gets two null entries here; later the size is already two, and the old cells
    // stand.
    unit.arrNearestTiles.resize(2);
    if (Tile* upper = getTileByCoords(x, unit.y - upwardReach(unit)))
        unit.arrNearestTiles.front() = upper;
    if (Tile* lower = getTileByCoords(x, unit.y))
        unit.arrNearestTiles.back() = lower;
}

void TilesManager::placeElement(const std::shared_ptr<SimpleElement>& element) const {
    // An element 100 wide is looked up 50 to the right of its `globalX`, one 200 wide 83.2 to the
    // left of it.
    const double xOffset = element->widthMax > 2 * cellSize ? -wideElementLead : element->widthMax / 2;
    Tile* tile = getTileByCoords(element->globalX + xOffset - gridLeft, element->globalY + element->heightMax / 2);
    if (!tile)
        return;

    // The tick has already been counted up in `update`. Since 20 is a multiple of 5, the sweep
    // falls on a tick with a fresh scan.
    if (_tickCheckSe % sweepInterval == 0)
        for (Tile* crossed : element->arrNearestTiles)
            cellOf(*crossed).elements.clear();
    if (tile != element->currTile) {
        element->arrNearestTiles.push_back(tile);
        element->currTile = tile;
    }
    auto& listed = cellOf(*tile).elements;
    if (std::find(listed.begin(), listed.end(), element) == listed.end())
        listed.push_back(element);

    // A tall element takes the cells below it for itself alone.
    const int cellsTall = static_cast<int>(element->height() / cellSize);
    // A height of 150 gives 2 and fills the three cells below; a height under 64 fills none. Rows
    // past the bottom come back null.
    for (int depth = 1; cellsTall > 0 && depth <= cellsTall + 1; ++depth)
        if (Tile* below = getTileRelativelyCurrentTile(tile, TileDir::Bottom, depth))
            cellOf(*below).elements.assign(1, element);
}

} // namespace scurrabel
