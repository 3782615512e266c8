#pragma once

#include "display/sprite.h"

namespace scurrabel {

/// Dims the screen, turns a spinner and takes every touch until its owner disposes it.
class ZelkinBusySprite : public Sprite {
public:
    /// Makes an overlay on top of the target, by default the GPU stage. Without the spinner's picture it stays off the
    /// display list and blocks nothing.
    static std::shared_ptr<ZelkinBusySprite> create(Sprite* target = nullptr);

    /// Also takes it off its target.
    void dispose() override;

private:
    void build(Sprite& target);
};

} // namespace scurrabel
