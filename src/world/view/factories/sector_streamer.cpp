/*
 * Keeps only the part of a sector near the screen alive. Each call walks the children, creates
 * those that have come within reach of the right edge and destroys those wholly past the left one.
 * A sector's first visit also moves the ordering sprites into it, which must happen before its
 * children are created so that the sprites lie beneath them.
 */
#include "world/view/factories/sector_streamer.h"

#include "framework/addons.h"
#include "world/model/global_settings.h"
#include "world/view/level_elements/level_element.h"

namespace scurrabel {

namespace {

constexpr int orderingSpriteCount = 50;
constexpr double lookAhead = 300;

void createInSector(LevelElement& element, Sprite& container) {
    element.create(true, &container);
    if (!element.needToCorrectIndex)
        return;
    // The index is set once `create` has put the element in the container. With 50 sprites already
    // there, a line order of 7 is a valid index even for the first element.
    element.virtIndex = GlobalSettings::getLineOrder(element);
    container.setChildIndex(element, element.virtIndex);
}

} // namespace

void SectorStreamer::stream(CompositeView& sector) {
    if (!sector.container)
        return;
    if (!sector.isSorted)
        moveOrderingSpritesTo(sector);

    const double left = addons().left();
    // With the right edge at 800 the reach is 1100: in a sector at 900, a child at 150 is created
    // and one at 250 waits.
    const double reach = addons().right() + lookAhead;
    for (const ViewPtr& child : sector.getAllChildren()) {
        LevelElement* element = child->asLevelElement();
        if (!element)
            continue;
        const double worldX = sector.x + element->x;
        element->globalX = worldX;
        element->globalY = element->y;
        // Destroyed children stay listed, so `disposed` is asked before the width. With the left
        // edge at 0, an element 100 wide stays at -60, where its right side is at 40, and goes at
        // -101.
        if (!element->isOnStage && worldX < reach)
            createInSector(*element, *sector.container);
        // Measuring is dear, so the width is asked for last.
        if (worldX < left && !element->disposed() && worldX + element->width() < left)
            element->destroy(true);
    }
}

void SectorStreamer::dropOrderingSprites() {
    for (const auto& sprite : _orderingSprites)
        sprite->removeFromParent(true);
    _orderingSprites.clear();
}

void SectorStreamer::moveOrderingSpritesTo(CompositeView& sector) {
    // The sprites leave the previous sector first, so one sector at a time holds them. That
    // sector's `isSorted` stays true, so it does not claim them back on its next visit.
    dropOrderingSprites();
    for (int i = 0; i < orderingSpriteCount; ++i)
        _orderingSprites.push_back(sector.container->addChild(make<Sprite>()));
    sector.isSorted = true;
}

} // namespace scurrabel
