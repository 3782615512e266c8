/*
 * Fetches the views of the layout named by the composite's id and adds them in the order received.
 */
#include "world/view/adapter_component.h"

#include "world/controller/managers/screens_manager.h"
#include "world/view/composite_view.h"

namespace scurrabel {

void AdapterComponent::request() const {
    for (const ViewPtr& view : ScreensManager::getCompletedScreenElements(_composite.id))
        _composite.add(view);
}

} // namespace scurrabel
