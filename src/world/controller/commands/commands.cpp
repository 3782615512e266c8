/*
 * Ties notification names to the functions that carry them out. makeCommands() wraps each row of
 * the table in a SimpleCommand, which compares names itself, so a new command needs a row here as
 * well as its function.
 */
#include "world/controller/commands/commands.h"

namespace scurrabel {

namespace {

struct Binding {
    NotificationsConsts name;
    SimpleCommand::Action* action;
};

// The order of the rows is the order of registration. No name appears twice; two rows with one
// name would both act on the same notification.
constexpr Binding bindings[] = {
    {NotificationsConsts::CREATE_UNIT, createUnitCommand},
    {NotificationsConsts::CREATE_LEVEL, createLevelCommand},
    {NotificationsConsts::DESTROY_LEVEL, destroyLevelCommand},
    {NotificationsConsts::ADD_COMPOSITE_ELEMENTS_TO_WORLD, addCompositeElementsToWorldCommand},
    {NotificationsConsts::GAME_OVER, gameOverCommand},
    {NotificationsConsts::LEVEL_COMPLETED, levelCompletedCommand},
    {NotificationsConsts::CREATE_MENU, createMenuCommand},
    {NotificationsConsts::REMOVE_MENU, removeMenuCommand},
    {NotificationsConsts::CREATE_PLAY_INTERFACE, createPlayInterfaceCommand},
    {NotificationsConsts::UPDATE_PLAY_INTERFACE, updatePlayInterfaceCommand},
    {NotificationsConsts::ANIMATION_ELEMENT, createAnimationElementCommand},
    {NotificationsConsts::RESTART_SECTOR, restartSectorCommand},
    {NotificationsConsts::CREATE_POPUP, createPopUpCommand},
    {NotificationsConsts::REMOVE_POPUP, removePopUpCommand},
    {NotificationsConsts::REMOVE_PLAY_INTERFACE, removePlayInterfaceCommand},
    {NotificationsConsts::ACTIVATE_MODE, activateModeCommand},
    {NotificationsConsts::CREATE_HELP, createHelpCommand},
    {NotificationsConsts::REMOVE_VIEW_ELEMENT_BY_CLASS, removeViewElementByClassCommand},
    {NotificationsConsts::CLEAR_GAME, clearGameCommand},
    {NotificationsConsts::START_MOVE_LEVEL, startMoveLevelCommand},
};

} // namespace

// Each call makes a new set of commands. They hold the receiver by reference, so it must outlive
// them.
std::vector<std::shared_ptr<IController>> makeCommands(AppBasement& receiver) {
    std::vector<std::shared_ptr<IController>> commands;
    for (const Binding& binding : bindings)
        commands.push_back(make<SimpleCommand>(receiver, binding.name, *binding.action));
    return commands;
}

} // namespace scurrabel
