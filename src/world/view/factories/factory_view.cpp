/*
 * Brings views into the world, takes them out and steps them on each tick. `addNewObject` puts a
 * view on display, among the receivers and in the lists of `StorageObjects`; the removals go
 * through `unregister`, which undoes this. The update pass walks the receivers, steps the level
 * elements and streams the gradual composites before the simulation runs.
 */
#include "world/view/factories/factory_view.h"

#include "display/native_stage.h"
#include "runtime/runtime.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/storage_objects.h"
#include "world/model/global_settings.h"
#include "world/view/app_basement.h"
#include "world/view/factories/element_step.h"
#include "world/view/level_elements/level_element.h"

namespace scurrabel {

void FactoryView::addNewObject(IViewObject& view, Sprite* container, bool needRegister) {
    if (isElementRegistered(view))
        return;
    if (container)
        container->addChild(share(view.display()));
    if (needRegister) {
        // Reaching the stage may have made the view create, and so register, itself.
        FactoryMethodCreation::addNewObject(shareView(view));
        StorageObjects::getInstance().addObjectToList(view);
    }
    CompositeView* composite = view.asComposite();
    // The children of an immediate composite are requested at once over the bus; those of a
    // gradual one wait for `updateObjects` to stream them.
    if (composite && composite->addElementsMode == AddElementsMode::Immediately)
        appFacade().sendNotification(NotificationsConsts::ADD_COMPOSITE_ELEMENTS_TO_WORLD,
                                     AddCompositeBody{composite, composite->isOwnContainer});
}

void FactoryView::removeObject(IViewObject& view, bool removeFromStage) {
    if (removeFromStage && isElementRegistered(view))
        unregister(shareView(view), true);
}

void FactoryView::removeObjectById(std::string_view id, bool removeFromStage) {
    // One view goes per call, even when several share the id.
    if (const ViewPtr found = _receivers.findIf([&](const IViewObject& view) { return view.id == id; }))
        unregister(found, removeFromStage);
}

void FactoryView::removeObjectByClass(const ViewClass& viewClass, bool removeFromStage) {
    if (const ViewPtr found = _receivers.findIf([&](const IViewObject& view) { return viewClass.matches(view); }))
        unregister(found, removeFromStage);
}

// Takes the view off the lists without destroying it. The shared pointer keeps the view alive
// while the registry drops its own reference, which may be the last.
void FactoryView::unregister(const ViewPtr& view, bool removeFromStage) {
    if (removeFromStage)
        view->display().removeFromParent(true);
    StorageObjects::getInstance().removeObjectFromList(*view);
    _receivers.remove(*view);
}

void FactoryView::removeAllObjects() {
    trace("Removing the world's views:", _receivers.size());
    for (const ViewPtr& view : _receivers.walk()) {
        if (view.get() == appFacade().appBasement())
            continue;
        view->destroy(true);
        // `destroy(true)` has already dealt with the display, hence the false. The call also
        // covers a view whose `destroy` leaves it on the lists.
        unregister(view, false);
        trace("Removed", view->className, view->id);
    }
}

void FactoryView::destroy() {
    // The streamer holds these sprites by shared pointer, so clearing the receivers alone would
    // not release them.
    _streamer.dropOrderingSprites();
    _receivers.clear();
}

void FactoryView::updateObjects(double delta) {
    const double frameRate = nativeStage().frameRate;
    const double stageHeight = GlobalSettings::glimmetStage().stageHeight;
    for (const ViewPtr& view : _receivers.walk()) {
        CompositeView* composite = view->asComposite();
        // This test comes first, so a level element is stepped only if it is also a composite.
        // Other views get their time through `tickTimer`.
        if (!composite)
            continue;
        if (LevelElement* element = view->asLevelElement())
            stepElement(*element, frameRate, stageHeight);
        if (composite->addElementsMode == AddElementsMode::Gradually)
            _streamer.stream(*composite);
    }
    // The simulation runs last, after this tick's elements have been created and destroyed.
    EngineManager::getInstance().update(delta);
}

void FactoryView::setElementState(bool enabled) {
    for (const ViewPtr& view : _receivers.walk())
        view->setEnabledElement(enabled);
}

} // namespace scurrabel
