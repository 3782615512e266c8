#pragma once

#include "world/view/component_view.h"

namespace scurrabel {

/// One copy of a background layer's picture.
class BackGround : public ComponentView {
public:
    BackGround(std::string_view pictureId, Layer layer) : ComponentView({pictureId}) {
        needGetContent = true;
        setContType(layer);
    }
};

} // namespace scurrabel
