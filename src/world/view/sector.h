#pragma once

#include "world/model/records.h"
#include "world/view/composite_view.h"

namespace scurrabel {

/// One section of a level, whose children are the elements of its layout.
class Sector : public CompositeView {
public:
    explicit Sector(const std::shared_ptr<SectorModel>& model);

    /// Goes back to x 0 with new children from the layout.
    void restart();

    const std::shared_ptr<SectorModel> record;
};

} // namespace scurrabel
