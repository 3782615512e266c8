#pragma once

#include "world/view/level_elements/level_element.h"

namespace scurrabel {

/// A short animation beside an element. Only `ANIMATION_ELEMENT` makes one, and the update pass plays it.
class AnimationLevelElement : public LevelElement {
public:
    enum class AtEnd { Remove, Loop };

    explicit AnimationLevelElement(ViewSetup setup, double fps = 12, AtEnd atEnd = AtEnd::Remove);

private:
    void onInit() override {}
};

} // namespace scurrabel
