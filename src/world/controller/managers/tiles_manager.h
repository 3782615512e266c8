#pragma once

#include "world/view/additional/tile.h"

namespace scurrabel {

class SimpleElement;
class Unit;

/// A fixed grid over the part of the screen where the hero runs. It lists the simple elements by cell, and gives each
/// unit two cells. The lists lag: an element stays in the cells that it has crossed for up to twenty ticks.
class TilesManager {
public:
    static constexpr int cellSize = 64;
    static constexpr int rows = 11;
    static constexpr int columns = 6;

    void init();
    void update();
    void clear();

    /// Replaces the list's contents with the elements of these cells, in their order and with any duplicates.
    void getArrSeElementsInTiles(const std::vector<Tile*>& tiles, std::vector<SimpleElement*>& found) const;
    /// The point's x counts from `GlobalSettings::getScreenXOffSet`. Both give null outside the grid.
    Tile* getTileByCoords(double x, double y) const;
    Tile* getTileRelativelyCurrentTile(const Tile* tile, TileDir dir, int findNum = 1) const;

private:
    struct Cell : Tile {
        int row = 0;
        int column = 0;
        std::vector<std::shared_ptr<SimpleElement>> elements;
    };

    static Cell& cellOf(Tile& tile) { return static_cast<Cell&>(tile); }
    Cell* cellAt(int row, int column) const;
    void placeUnit(Unit& unit) const;
    void placeElement(const std::shared_ptr<SimpleElement>& element) const;

    /// Row by row.
    std::vector<std::shared_ptr<Cell>> _arrTiles;
    long _tickCheckSe = 0;
    std::vector<SimpleElement*> _scanned;
    /// As of the last scan; their sector may have gone since.
    std::vector<std::shared_ptr<SimpleElement>> _onScreen;
};

} // namespace scurrabel
