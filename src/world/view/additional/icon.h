#pragma once

#include "world/view/component_view.h"

namespace scurrabel {

/// A small picture of the HUD.
class Icon : public ComponentView {
public:
    /// An icon either fetches its picture when its widget creates it, or is given it by a layout and creates itself.
    enum class Source { Atlas, Layout };

    explicit Icon(ViewSetup setup, Source source = Source::Atlas);

    /// A new icon of that class, shown in the container. It is not on the bus, and so goes with its widget even when
    /// that is taken away without a `destroy`.
    static std::shared_ptr<Icon> createIn(Sprite& container, std::string_view iconClass);
};

} // namespace scurrabel
