/*
 * Opens, updates and closes the HUD widgets, popups and menus. Opening pairs a new model with a
 * controller that shares it, has Imports build the view, and lays it out before it is placed.
 * Popups and menus share openPanel(), but only opening a popup pauses the game. Removal goes by
 * the id in the notification's body.
 */
#include "world/controller/commands/commands.h"

#include "display/native_stage.h"
#include "runtime/runtime.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/storage_objects.h"
#include "world/controller/panel_controllers.h"
#include "world/controller/play_interface_controller.h"
#include "world/utils/game_utils.h"
#include "world/utils/imports.h"
#include "world/view/adapter_component.h"
#include "world/view/app_basement.h"
#include "world/view/play_interface/play_interface.h"
#include "world/view/pop_ups/panels.h"

namespace scurrabel {

namespace {

void showLayout(CompositeView& composite) {
    AdapterComponent(composite).request();
    composite.createComposite();
}

// Returns null when Imports yields no panel, and callers must check for that before they place it.
// On success the panel is already laid out and in front.
template <class Model, class Controller>
std::shared_ptr<Panel> openPanel(ViewFamily family, const PopUpBody& request) {
    const auto model = make<Model>();
    model->classId = request.popUp;
    model->params = request.params;
    // The view is looked up without the asset prefix, while the model keeps the full id as its
    // class id.
    auto panel = Imports::create<Panel>(family, {withoutAssetPrefix(request.popUp), model, make<Controller>(model)});
    if (panel) {
        showLayout(*panel);
        GameUtils::bringToFront(*panel);
    }
    return panel;
}

void removeViewOfBodyId(const Notification& notification) {
    // The body must hold a string_view itself; with another type nothing is removed.
    if (const auto* id = notification.bodyAs<std::string_view>())
        appFacade().removeViewObjectById(*id, true);
}

} // namespace

void createPlayInterfaceCommand(AppBasement&, const Notification& notification) {
    const auto* request = notification.bodyAs<CreatePlayInterfaceBody>();
    if (!request)
        return;
    const auto model = make<PlayInterfaceModel>(request->cl);
    const auto widget = Imports::create<PlayInterface>(ViewFamily::PlayInterface,
                                                       {request->cl, model, make<PlayInterfaceController>(model)});
    if (!widget)
        return;
    trace("Creating", request->cl);
    if (request->isComposite)
        showLayout(*widget);
    else
        widget->create(true);
    widget->moveTo(request->p);
    // The first value is shown only after the widget has been created, by the same update() that
    // later notifications use.
    widget->update(request->value);
}

void updatePlayInterfaceCommand(AppBasement&, const Notification& notification) {
    const auto* request = notification.bodyAs<UpdatePlayInterfaceBody>();
    // A missing body and a widget that isn't on screen both end as null, so one test covers them.
    PlayInterface* widget = request ? StorageObjects::getInstance().getPlayInterfaceByClassName(request->cid) : nullptr;
    if (!widget)
        return;
    // Time left goes to the engine manager, which is given the widget to blink; other values go
    // straight to the widget.
    if (const auto* timeLeft = std::get_if<TimeLeftValue>(&request->value))
        EngineManager::getInstance().blinkingPlayInterface(*widget, timeLeft->h);
    else
        widget->update(request->value);
}

void removePlayInterfaceCommand(AppBasement&, const Notification& notification) {
    removeViewOfBodyId(notification);
}

void activateModeCommand(AppBasement&, const Notification& notification) {
    if (const auto* mode = notification.bodyAs<ModeId>())
        EngineManager::getInstance().tryActivateMode(*mode);
}

void createPopUpCommand(AppBasement& receiver, const Notification& notification) {
    const auto* request = notification.bodyAs<PopUpBody>();
    const auto popUp = request ? openPanel<PopUpModel, PopUpController>(ViewFamily::PopUps, *request) : nullptr;
    if (!popUp)
        return;
    // The size is read after openPanel() has laid the popup out. On a stage 800 wide, a popup 300
    // wide gets x = 400 - 150 = 250.
    popUp->x = nativeStage().stageWidth / 2 - popUp->width() / 2;
    popUp->y = nativeStage().stageHeight / 2 - popUp->height() / 2;
    // Reached only when a popup was really opened, so a failed request doesn't leave the game
    // paused.
    receiver.pauseGame();
}

void removePopUpCommand(AppBasement& receiver, const Notification& notification) {
    // The game resumes whatever the body holds, even if no view is removed.
    receiver.resumeGame();
    removeViewOfBodyId(notification);
}

void createMenuCommand(AppBasement&, const Notification& notification) {
    const auto* request = notification.bodyAs<PopUpBody>();
    // A menu takes its place from the request instead of being centred.
    if (const auto menu = request ? openPanel<MenuModel, MenuController>(ViewFamily::Menus, *request) : nullptr)
        menu->moveTo(request->p);
}

void removeMenuCommand(AppBasement& receiver, const Notification& notification) {
    removePopUpCommand(receiver, notification);
}

} // namespace scurrabel
