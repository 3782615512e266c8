/*
 * Registers views in one list for each of four types. Adding and removing both go through
 * changeListOf, which picks the list by the view's type and sends UPDATE_STORAGE when the list has
 * changed. The lists share ownership of their views, while the lookups hand out plain pointers
 * that own nothing.
 */
#include "world/controller/managers/storage_objects.h"

#include "world/controller/events/game_events.h"
#include "world/view/level_elements/platforms/platform.h"
#include "world/view/level_elements/units/unit.h"
#include "world/view/play_interface/play_interface.h"

namespace scurrabel {

namespace {

template <class T>
T* findByClassName(const StorageObjects::List<T>& list, std::string_view className) {
    return list.findIf([&](const T& view) { return view.className == className; }).get();
}

template <class T>
void destroyAll(StorageObjects::List<T>& list) {
    for (const auto& view : list.walk())
        view->destroy(true);
    // Empties the list whether or not the views took themselves off it when they were destroyed.
    list.clear();
}

} // namespace

template <class Change>
void StorageObjects::changeListOf(IViewObject& view, const Change& change) {
    bool changed = false;
    // The casts are to references, so a view whose class does not fit the type it reports throws
    // std::bad_cast and is not stored.
    switch (view.typeObject()) {
    case TypeObject::Unit: changed = change(arrUnits, dynamic_cast<Unit&>(view)); break;
    case TypeObject::Platform: changed = change(arrPlatforms, dynamic_cast<Platform&>(view)); break;
    case TypeObject::Additional: changed = change(arrAdditional, dynamic_cast<ComponentView&>(view)); break;
    case TypeObject::PlayInterface: changed = change(arrPlInterface, dynamic_cast<PlayInterface&>(view)); break;
    // Views of these types are held in no list, so adding or removing one does nothing and sends
    // no event.
    case TypeObject::None:
    case TypeObject::Shell: break;
    }
    if (changed)
        dispatchEventWith(GameEvents::UPDATE_STORAGE);
}

void StorageObjects::addObjectToList(IViewObject& view) {
    changeListOf(view, [](auto& list, auto& member) {
        // A second add of the same view counts as no change, which keeps duplicates out and sends
        // no event.
        if (list.contains(member))
            return false;
        list.add(share(member));
        return true;
    });
}

void StorageObjects::removeObjectFromList(IViewObject& view) {
    changeListOf(view, [](auto& list, auto& member) { return list.remove(member); });
}

PlayInterface* StorageObjects::getPlayInterfaceByClassName(std::string_view className) const {
    return findByClassName(arrPlInterface, className);
}

ComponentView* StorageObjects::getAdditionalElementByClassName(std::string_view className) const {
    return findByClassName(arrAdditional, className);
}

void StorageObjects::clear() {
    destroyAll(arrAdditional);
    destroyAll(arrPlatforms);
    destroyAll(arrPlInterface);
    destroyAll(arrUnits);
}

} // namespace scurrabel
