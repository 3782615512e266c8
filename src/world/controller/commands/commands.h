#pragma once

#include "world/controller/notification.h"

namespace scurrabel {

class AppBasement;

/// Every command hears every notification, and acts on the one name that it is bound to.
class SimpleCommand final : public IController {
public:
    using Action = void(AppBasement& receiver, const Notification& notification);

    SimpleCommand(AppBasement& receiver, NotificationsConsts notificationName, Action& execute)
        : _receiver(receiver), _notificationName(notificationName), _execute(execute) {}

    void handleNotification(const Notification& notification) override {
        if (notification.getName() == _notificationName)
            _execute(_receiver, notification);
    }

private:
    AppBasement& _receiver;
    NotificationsConsts _notificationName;
    Action& _execute;
};

/// A level's commands, in the order of their registration.
std::vector<std::shared_ptr<IController>> makeCommands(AppBasement& receiver);

// A command does nothing when the body is not of the type that it needs.

// The life of a level.
SimpleCommand::Action createLevelCommand, startMoveLevelCommand, gameOverCommand, levelCompletedCommand,
    destroyLevelCommand, restartSectorCommand, clearGameCommand;
// Single elements.
SimpleCommand::Action createUnitCommand, createHelpCommand, createAnimationElementCommand,
    addCompositeElementsToWorldCommand, removeViewElementByClassCommand;
// The HUD, popups and menus.
SimpleCommand::Action createPlayInterfaceCommand, updatePlayInterfaceCommand, removePlayInterfaceCommand,
    activateModeCommand, createPopUpCommand, removePopUpCommand, createMenuCommand, removeMenuCommand;

} // namespace scurrabel
