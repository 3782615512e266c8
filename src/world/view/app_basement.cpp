/*
 * Runs one level from its arrival on the stage to its teardown. Reaching the stage starts the
 * facade, which calls back `prepareGame`; that clears what is left, builds the layers, attaches
 * the input, registers the root and ends in `startGame`. From then on each tick updates the
 * registered objects and then the delay countdown. The world controller exists only between
 * `startGame` and `clearRoot`, so code that uses it depends on that order.
 */
#include "world/view/app_basement.h"

#include "display/stage.h"
#include "game/games/game_engine.h"
#include "world/controller/app_basement_controller.h"
#include "world/controller/events/game_events.h"
#include "world/controller/game_world_controller.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/global_timer.h"
#include "world/controller/managers/levels_manager.h"
#include "world/model/app_basement_model.h"
#include "world/model/data/repositories.h"
#include "world/model/global_settings.h"
#include "world/utils/countdown.h"

namespace scurrabel {

namespace {

// `createLayers` adds the layers in this order, and later children are drawn over earlier ones, so
// the interface ends on top.
constexpr std::array layersFromTheBottom{Layer::BgFar, Layer::BgNear, Layer::GamePlay1, Layer::GamePlay2,
                                         Layer::Interface};

} // namespace

// The controller is built from the model, so `_model` must stay declared before `_controller`:
// members are initialised in the order of their declaration.
AppBasement::AppBasement()
    : ComponentView({"AppBasement"}), _model(make<AppBasementModel>()),
      _controller(make<AppBasementController>(_model)) {
    aModel = _model;
    aController = _controller;
}

void AppBasement::onInit() {
    appFacade().startup(*this);
}

void AppBasement::prepareGame() {
    const GameEngine& engine = GameEngine::instance();
    LevelsManager& levels = LevelsManager::getInstance();
    // The engine counts levels from zero and the manager from one, so a `current_level` of 4
    // becomes level 5.
    levels.currentLevelNum = static_cast<int>(engine.current_level) + 1;
    // Clearing comes before `createLayers`, which overwrites the slots and would otherwise leave
    // the old layers on the stage.
    clearRoot();
    createLayers();
    // This needs the layers, as `layer` returns null for an empty slot and the result is used
    // without a check.
    listenToInput();
    isGameStarted = false;
    // As the first view, the root updates the world before any other view hears the tick.
    appFacade().registerObject(*this);
    startGame(engine.current_pack == GameEngine::companyPack ? GameMode::Company : GameMode::Survive,
              levels.currentLevelNum);
}

void AppBasement::startGame(GameMode gameMode, int lvl) {
    GlobalSettings::getInstance().currentGameMode = gameMode;
    _worldController = make<GameWorldController>();
    resumeGame();
    // `createLevel` uses the world controller without a check, so the controller is made before
    // the level is announced.
    appFacade().sendNotification(NotificationsConsts::CREATE_LEVEL, lvl);
    _model->maxLevel = LevelsRepository::getInstance().maxLevel();
    isGameStarted = true;
    appFacade().sendNotification(NotificationsConsts::START_MOVE_LEVEL);
}

void AppBasement::createLevel(const LevelModel& levelModel) {
    _worldController->createLevel(levelModel);
}

void AppBasement::destroyLevel(const LevelModel& levelModel) {
    // After `CLEAR_GAME` the controller has gone, but the level has yet to be taken down.
    if (_worldController)
        _worldController->destroyLevel(levelModel);
    else
        LevelsManager::getInstance().destroyLevel();
}

void AppBasement::pauseGame() {
    GlobalTimer::getInstance().stopTimer();
}

void AppBasement::resumeGame() {
    GlobalTimer::getInstance().startTimer();
}

void AppBasement::clearLevel() {
    pauseGame();
    destroy(true);
}

// The flag is not consulted: the root leaves the stage either way. The base version is not called,
// so `aModel` and `aController` stay set.
void AppBasement::destroy(bool) {
    clearRoot();
    removeFromParent(true);
}

void AppBasement::setTimeDelay(double seconds) {
    // Zero replaces a countdown that is running but does not start one.
    if (seconds != 0 || _delayLeft)
        _delayLeft = seconds;
}

Sprite* AppBasement::layer(Layer code) {
    // The enum value serves as the index. The array has as many slots as the value of
    // `Layer::Root`, so `Root` falls outside it and yields the root itself.
    const auto index = static_cast<std::size_t>(code);
    return index < _layers.size() ? _layers[index].get() : this;
}

void AppBasement::tickTimer(double delta) {
    // The delay is counted after the world update, so listeners to its event find the world as
    // this tick left it.
    appFacade().updateRegisteredObjects(delta);
    if (hasRunOut(_delayLeft, delta))
        dispatchEventWith(GameEvents::TEMP_DELAY_FINISHED);
}

void AppBasement::createLayers() {
    for (const Layer code : layersFromTheBottom)
        _layers[static_cast<std::size_t>(code)] = addChild(make<Sprite>());
}

void AppBasement::listenToInput() {
    layer(Layer::Interface)->addEventListener<TouchEvent>(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) {
        _controller->onTouchHandlerIntefrace(event, *layer(Layer::Interface));
    });
    // Unlike the interface, these four layers ignore touches while the clock is stopped.
    for (const Layer code : {Layer::GamePlay1, Layer::GamePlay2, Layer::BgFar, Layer::BgNear})
        layer(code)->addEventListener<TouchEvent>(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) {
            if (!GlobalTimer::getInstance().isPaused)
                _worldController->onTouchHandler(event);
        });

    // This listener sits on the stage and not on a layer, so dropping the layers does not end it
    // and `clearRoot` has to remove it separately.
    GlobalSettings::glimmetStage().addEventListener<KeyboardEvent>(
        KeyboardEvent::KEY_DOWN, *this, [this](const KeyboardEvent& event) { onKeyDown(event); });
    for (const Layer code : {Layer::GamePlay1, Layer::GamePlay2})
        layer(code)->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_UP, *this, [this](const KeyboardEvent& event) {
            if (isGameStarted)
                _worldController->onKeyUpHandler(event);
        });
}

void AppBasement::onKeyDown(const KeyboardEvent& event) {
    if (!isGameStarted)
        return;
    _worldController->onKeyDownHandler(event);
    _controller->onKeyDownHandler(event);
}

void AppBasement::clearRoot() {
    GlobalSettings::glimmetStage().removeEventListener(KeyboardEvent::KEY_DOWN, *this);
    _worldController.reset();
    for (auto& slot : _layers) {
        // The slot is emptied before its sprite is taken down, so a call to `layer` during the
        // removal gets null and not a sprite that is going away.
        if (const auto dropped = std::exchange(slot, nullptr)) {
            dropped->removeChildren(true);
            dropped->removeFromParent(true);
        }
    }
}

} // namespace scurrabel
