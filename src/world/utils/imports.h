#pragma once

#include "world/view/component_view.h"

#include <functional>

namespace scurrabel {

enum class ViewFamily {
    Units,
    Additional,
    Platforms,
    Animations,
    Menus,
    SimpleElements,
    PlayInterface,
    PopUps,
    BackGrounds,
    Shells
};

/// The view classes that are created by name. The list is constant, and can be read without a running program.
class Imports {
public:
    using Factory = std::function<std::shared_ptr<ComponentView>(ViewSetup)>;

    struct Class {
        std::string_view name;
        ViewFamily family;
        Factory factory;
    };

    static const Imports& get();

    /// Lists classes that are each made as `T(setup, arguments...)`. The names must be constants.
    ///
    ///     imports.add<Platform>(ViewFamily::Platforms, {"PlatformFloorLeft", "PlatformFloorRight"}, floorTile);
    template <class T, class... Arguments>
    void add(ViewFamily family, std::initializer_list<std::string_view> names, Arguments... arguments) {
        for (const std::string_view name : names)
            _classes[name] = {name, family, [=](ViewSetup setup) { return make<T>(std::move(setup), arguments...); }};
    }

    const std::map<std::string_view, Class>& classes() const { return _classes; }
    const Class* find(ViewFamily family, std::string_view name) const;
    /// The class that a layout's child of that class name ("AssetPlatformWater") becomes, or null.
    const Class* findForLayout(std::string_view layoutClassName) const;

    /// A new view that has not been created yet. For a name that is no `T` of the family, a line in the log and null.
    template <class T = ComponentView>
    static std::shared_ptr<T> create(ViewFamily family, ViewSetup setup) {
        return std::dynamic_pointer_cast<T>(construct(family, std::move(setup)));
    }

private:
    Imports();
    static std::shared_ptr<ComponentView> construct(ViewFamily family, ViewSetup setup);

    std::map<std::string_view, Class> _classes;
};

// Each family lists its members beside its base class.
void importPlatforms(Imports& imports);
void importSimpleElements(Imports& imports);
void importUnits(Imports& imports);
void importAnimations(Imports& imports);
/// The pursuer and the icons.
void importAdditional(Imports& imports);
/// With the three mode buttons.
void importPlayInterface(Imports& imports);
/// With their backgrounds and the menus.
void importPopUps(Imports& imports);

} // namespace scurrabel
