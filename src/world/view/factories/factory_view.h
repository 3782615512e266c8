#pragma once

#include "world/view/factories/factory_method_creation.h"
#include "world/view/factories/sector_streamer.h"

namespace scurrabel {

/// The registry of views. It keeps the display list and the live lists in step with itself, and runs the update pass.
class FactoryView : private FactoryMethodCreation<IViewObject> {
public:
    using FactoryMethodCreation::isElementRegistered;
    using FactoryMethodCreation::sendNotification;

    /// Does nothing for a view that is registered already, whatever the container.
    void addNewObject(IViewObject& view, Sprite* container, bool needRegister = true);
    /// Does nothing without `removeFromStage`, or for a view that is not registered.
    void removeObject(IViewObject& view, bool removeFromStage);
    void removeObjectById(std::string_view id, bool removeFromStage);
    void removeObjectByClass(const ViewClass& viewClass, bool removeFromStage);
    /// Destroys every view but the world root, each once.
    void removeAllObjects();
    /// Lets go of the root too.
    void destroy();

    /// The world update of one tick: plays the level elements, streams the sectors, then runs the simulation.
    void updateObjects(double delta);
    void setElementState(bool enabled);

private:
    void unregister(const ViewPtr& view, bool removeFromStage);

    SectorStreamer _streamer;
};

} // namespace scurrabel
