#pragma once

#include "display/sprite.h"

namespace scurrabel {

class CompositeView;

/// Creates a sector's children as they near the right edge of the screen, and destroys them behind the left one.
class SectorStreamer {
public:
    void stream(CompositeView& sector);
    void dropOrderingSprites();

private:
    void moveOrderingSpritesTo(CompositeView& sector);

    // Empty sprites at the bottom of the newest sector, so that every line order is a child index there.
    std::vector<std::shared_ptr<Sprite>> _orderingSprites;
};

} // namespace scurrabel
