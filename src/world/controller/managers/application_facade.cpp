/*
 * Runs one level's message bus from its start to its teardown. Startup fills the repositories,
 * builds the factories, registers the commands with them, and then starts the engine and the root.
 * Later sends, registrations and removals pass through `_factories` and do nothing while it is
 * null. A delayed notification waits in the single slot `_parked` until the root's
 * `TEMP_DELAY_FINISHED` event sends it on.
 */
#include "world/controller/managers/application_facade.h"

#include "world/controller/commands/commands.h"
#include "world/controller/events/game_events.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/storage_objects.h"
#include "world/model/data/repositories.h"
#include "world/view/app_basement.h"
#include "world/view/factories/factory_center.h"

namespace scurrabel {

void ApplicationFacade::startup(AppBasement& appBasement) {
    _appBasement = share(appBasement);
    LevelsRepository::getInstance().init();
    UnitsRepository::getInstance().init();
    _factories = make<FactoryCenter>();
    // The factories must exist by now, because `registerObject` drops what it is given while
    // `_factories` is null.
    for (auto& command : makeCommands(appBasement))
        registerObject(std::move(command));
    EngineManager::getInstance().init();
    appBasement.prepareGame();
    appBasement.addEventListener(GameEvents::TEMP_DELAY_FINISHED, *this, [this] { deliverParked(); });
}

// A second call returns at once, since the first one ends by letting go of the root.
// `DESTROY_LEVEL` goes out before anything is cleared, so its receivers still find the
// repositories, the engine and the bus in place.
void ApplicationFacade::clearGame() {
    if (!_appBasement)
        return;
    isChangingLevel = true;
    sendNotification(NotificationsConsts::DESTROY_LEVEL, LevelsManager::getInstance().currentLevelNum);
    LevelsRepository::getInstance().clear();
    UnitsRepository::getInstance().clear();
    EngineManager::getInstance().clear();
    StorageObjects::getInstance().clear();
    // The slot outlives the level, so a notification left in it would be delivered by the next
    // level's first delay event.
    _parked.reset();
    _appBasement->removeEventListener(GameEvents::TEMP_DELAY_FINISHED, *this);
    _factories->removeAllObjects(true);
    _factories.reset();
    _appBasement->clearLevel();
    // The root goes last because the steps above still call it. `_factories` is set after it and
    // reset before it, so a method that finds `_factories` may use `_appBasement` without a test
    // of its own.
    _appBasement.reset();
}

void ApplicationFacade::sendNotification(NotificationsConsts name, const NotificationBody& body, double delay) {
    const auto factories = _factories;
    if (!factories)
        return;
    // NaN is unequal to 0, so it needs its own test to count as no delay.
    if (delay == 0 || std::isnan(delay)) {
        factories->sendNotification(name, body);
        return;
    }
    _parked = Parked{name, body};
    _appBasement->setTimeDelay(delay);
}

// The slot is emptied before the send, so a receiver may park a new notification during delivery
// without losing it. An event that finds the slot empty does nothing.
void ApplicationFacade::deliverParked() {
    if (const auto parked = std::exchange(_parked, std::nullopt))
        sendNotification(parked->name, parked->body);
}

void ApplicationFacade::registerObject(IViewObject& view, bool addToStage, Sprite* container) {
    if (!_factories)
        return;
    // A given container wins over the view's own layer. Without `addToStage` the view is
    // registered with a null target, and so is not shown.
    Sprite* target = container ? container : _appBasement->layer(view.contType());
    _factories->views.addNewObject(view, addToStage ? target : nullptr);
}

void ApplicationFacade::registerObject(std::shared_ptr<IModel> model) {
    if (_factories)
        _factories->models.addNewObject(std::move(model));
}

void ApplicationFacade::registerObject(std::shared_ptr<IController> controller) {
    if (_factories)
        _factories->controllers.addNewObject(std::move(controller));
}

void ApplicationFacade::addObjectWithoutRegistration(IViewObject& view, Layer containerType) {
    if (_factories && containerType != Layer::Root)
        _factories->views.addNewObject(view, _appBasement->layer(containerType), false);
}

void ApplicationFacade::removeObject(IViewObject& view, bool removeFromStage) {
    if (_factories)
        _factories->views.removeObject(view, removeFromStage);
}

void ApplicationFacade::removeObject(const IModel& model) {
    if (_factories)
        _factories->models.removeObject(model);
}

void ApplicationFacade::removeObject(const IController& controller) {
    if (_factories)
        _factories->controllers.removeObject(controller);
}

void ApplicationFacade::removeViewObjectById(std::string_view id, bool removeFromStage) {
    if (_factories)
        _factories->views.removeObjectById(id, removeFromStage);
}

void ApplicationFacade::removeViewObjectByClass(const ViewClass& viewClass, bool removeFromStage) {
    if (_factories)
        _factories->views.removeObjectByClass(viewClass, removeFromStage);
}

void ApplicationFacade::removeAllObjects() {
    if (_factories)
        _factories->removeAllObjects();
}

void ApplicationFacade::updateRegisteredObjects(double delta) {
    // The copy keeps the factories alive through the loop, should an updated view end the level.
    if (const auto factories = _factories)
        factories->views.updateObjects(delta);
}

// The answer comes from the registration, so a view that was only shown does not count. Outside a
// level it is false.
bool ApplicationFacade::isObjectExistsOnStage(const IViewObject& view) const {
    return _factories && _factories->views.isElementRegistered(view);
}

void ApplicationFacade::setElementState(bool enabled) {
    if (_factories)
        _factories->views.setElementState(enabled);
}

} // namespace scurrabel
