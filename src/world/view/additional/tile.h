#pragma once

#include "world/view/component_view.h"

namespace scurrabel {

/// One cell of the tile grid.
class Tile : public ComponentView {
public:
    Tile() : ComponentView({"Tile"}) {}

    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;
    /// Fills the cell, to show the grid while debugging.
    void drawTestRec();

    int cellSize = 0;
};

} // namespace scurrabel
