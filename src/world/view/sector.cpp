/*
 * Builds a level section from its model and refills it on restart.
 */
#include "world/view/sector.h"

#include "world/controller/element_controllers.h"
#include "world/view/adapter_component.h"

namespace scurrabel {

Sector::Sector(const std::shared_ptr<SectorModel>& model)
    : CompositeView({"Sector", model, make<SectorController>(model)}), record(model) {
    id = model->id;
    isOwnContainer = true;
}

void Sector::restart() {
    x = 0;
    // Without this the old children would stay beside the new.
    destroyChildren();
    AdapterComponent(*this).request();
}

} // namespace scurrabel
