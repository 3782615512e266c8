#pragma once

#include "display/display_object.h"
#include "world/controller/app_value.h"
#include "world/model/game_ids.h"

namespace scurrabel {

class CompositeView;
class LevelElement;

/// What the bus and the composites know of a view. Every view is also a display object.
class IViewObject : public IAppValue {
public:
    virtual DisplayObject& display() = 0;
    /// Null for other views. These spare the per-tick loops a `dynamic_cast`.
    virtual CompositeView* asComposite() { return nullptr; }
    virtual LevelElement* asLevelElement() { return nullptr; }

    /// Builds the view and registers it. With `addToStage` it is shown in `ownContainer`, or else in its layer.
    virtual void create(bool addToStage = false, Sprite* ownContainer = nullptr) = 0;
    /// Takes the view down; only with `removeFromStage` does it leave the bus and get disposed. Harmless when
    /// repeated. The view may be gone on return unless the caller holds a share of it.
    virtual void destroy(bool removeFromStage = false) = 0;

    bool enabledElement() const { return _enabledElement; }
    virtual void setEnabledElement(bool enabled) { _enabledElement = enabled; }
    /// The layer that `create` shows the view in when no container is given.
    Layer contType() const { return _contType; }
    virtual void setContType(Layer layer) { _contType = layer; }
    /// The live list of `StorageObjects` that takes the view when it registers.
    TypeObject typeObject() const { return _typeObject; }
    virtual void setTypeObject(TypeObject type) { _typeObject = type; }

    /// A sector's id, a layout child's instance name, or a HUD widget's class name.
    std::string id;
    /// The name of the view's class in `Imports`, and with "Asset" in front that of its frames.
    std::string className;
    bool needRegister = true;

private:
    bool _enabledElement = true;
    Layer _contType = Layer::GamePlay1;
    TypeObject _typeObject = TypeObject::None;
};

using ViewPtr = std::shared_ptr<IViewObject>;

inline ViewPtr shareView(IViewObject& view) {
    return {view.display().shared_from_this(), &view};
}

/// Picks out views: `ViewClass{"SimpleElementHelpJumpUp"}` by class name, `ViewClass::of<Platform>()` by C++ type.
struct ViewClass {
    template <class T>
    static ViewClass of() {
        return {{}, [](const IViewObject& view) { return dynamic_cast<const T*>(&view) != nullptr; }};
    }

    bool matches(const IViewObject& view) const { return isInstance ? isInstance(view) : view.className == className; }

    std::string_view className;
    bool (*isInstance)(const IViewObject&) = nullptr;
};

} // namespace scurrabel
