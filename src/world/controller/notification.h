#pragma once

#include "world/controller/notification_bodies.h"

namespace scurrabel {

/// The names of the world bus, each with the type of its body.
enum class NotificationsConsts {
    TICK_TIMER,    ///< `double`: the tick's length in seconds
    CREATE_LEVEL,  ///< `int`: the level number
    DESTROY_LEVEL, ///< `int`: the level number
    START_MOVE_LEVEL,
    GAME_OVER,       ///< `RunResultBody`
    LEVEL_COMPLETED, ///< `RunResultBody`
    CLEAR_GAME,
    RESTART_SECTOR,                  ///< `Sector*`
    ADD_COMPOSITE_ELEMENTS_TO_WORLD, ///< `AddCompositeBody`
    CREATE_UNIT,                     ///< `CreateUnitBody`
    CREATE_HELP,                     ///< `CreateHelpBody`
    ANIMATION_ELEMENT,               ///< `AnimationElementBody`
    REMOVE_VIEW_ELEMENT_BY_CLASS,    ///< `ViewClass`
    ACTIVATE_MODE,                   ///< `ModeId`
    CREATE_PLAY_INTERFACE,           ///< `CreatePlayInterfaceBody`
    UPDATE_PLAY_INTERFACE,           ///< `UpdatePlayInterfaceBody`
    REMOVE_PLAY_INTERFACE,           ///< `std::string_view`: the widget's id
    CREATE_POPUP,                    ///< `PopUpBody`
    REMOVE_POPUP,                    ///< `std::string_view`: the popup's id
    CREATE_MENU,                     ///< `PopUpBody`
    REMOVE_MENU,                     ///< `std::string_view`: the menu's id

    // Popups and menus send these, and no command acts on them.
    RESTART_LEVEL,
    START_GAME,   ///< `GameMode`
    CHANGE_LEVEL, ///< `int`: the step
    RETURN_TO_MAIN,

    // Nothing sends these.
    CREATE_HERO,
    CREATE_EXPLOSION,
    CREATE_REMOVABLE_ANIMATION,
    CREATE_PARTICLE,
    CREATE_SECTOR,
    NEXT_LEVEL
};

/// One receiver's message. It lives on the stack, and shares the sender's body.
class Notification {
public:
    Notification(NotificationsConsts name, const NotificationBody& body) : _name(name), _body(body) {}

    NotificationsConsts getName() const { return _name; }
    const NotificationBody& getBody() const { return _body; }
    /// The body if it is a `T`, else null.
    template <class T>
    const T* bodyAs() const {
        return std::get_if<T>(&_body);
    }

private:
    NotificationsConsts _name;
    const NotificationBody& _body;
};

} // namespace scurrabel
