/*
 * Creates a grid cell that takes no touches and can paint itself half transparent.
 */
#include "world/view/additional/tile.h"

#include "display/quad.h"

namespace scurrabel {

void Tile::create(bool addToStage, Sprite* ownContainer) {
    ComponentView::create(addToStage, ownContainer);
    touchable = false;
}

void Tile::drawTestRec() {
    constexpr Color green = 0x00CC33;
    // A cell of 50 gets a square of 49, which keeps the grid lines visible.
    addChild(make<Quad>(cellSize - 1, cellSize - 1, green))->alpha = 0.5;
}

} // namespace scurrabel
