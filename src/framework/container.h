#pragma once

#include "display/sprite.h"

namespace scurrabel {

/// The root of the GPU display list: the form layer, and the gate layer above it. It announces both when it is made.
class ZelkinGameFrameworkContainer : public Sprite {
public:
    ZelkinGameFrameworkContainer();
};

} // namespace scurrabel
