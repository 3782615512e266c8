#pragma once

#include "display/image.h"

namespace scurrabel {

/// The badge with the number of new games and updates. It hides itself while there are none.
class ZelkinMoreGamesNatificatorImage : public Image {
public:
    /// Its centre lies at those shares of the target's width and height, so it belongs in the target's parent.
    explicit ZelkinMoreGamesNatificatorImage(DisplayObject& target, double dx = 1, double dy = 0);

    /// Also stops following the list.
    void removeFromParent(bool dispose = false) override;

private:
    void redraw();

    Ref<DisplayObject> _target;
    double _dx;
    double _dy;
};

} // namespace scurrabel
