#pragma once

#include "runtime/event_dispatcher.h"
#include "runtime/live_list.h"
#include "runtime/program.h"

namespace scurrabel {

class ComponentView;
class IViewObject;
class Platform;
class PlayInterface;
class Unit;

/// The registered views by their `typeObject`, in the order of their coming. Each change is announced with
/// `GameEvents::UPDATE_STORAGE`. The lists themselves last as long as the program.
class StorageObjects : public EventDispatcher {
public:
    template <class T>
    using List = LiveList<std::shared_ptr<T>>;

    static StorageObjects& getInstance() { return Program::singleton<StorageObjects>(); }

    /// Both do nothing when there is nothing to change.
    void addObjectToList(IViewObject& view);
    void removeObjectFromList(IViewObject& view);

    /// The first of that class name, or null.
    PlayInterface* getPlayInterfaceByClassName(std::string_view className) const;
    ComponentView* getAdditionalElementByClassName(std::string_view className) const;

    /// Destroys every listed view.
    void clear();

    List<Unit> arrUnits;
    List<Platform> arrPlatforms;
    List<ComponentView> arrAdditional;
    List<PlayInterface> arrPlInterface;

private:
    friend class Program;
    StorageObjects() = default;

    template <class Change>
    void changeListOf(IViewObject& view, const Change& change);
};

} // namespace scurrabel
