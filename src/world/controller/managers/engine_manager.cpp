/*
 * Ties the level's managers together and decides how a run starts, goes on and ends. `init`
 * creates the managers and listens to their events; the first accepted touch sets up the hero and
 * starts the run, and from then on `update` moves units, contacts, pursuer, help and modes in a
 * fixed order. Managers report through events, which are turned here into calls on the others. A
 * death or a finish leads to `endRun`, which stops the updates and sends the result a single time.
 */
#include "world/controller/managers/engine_manager.h"

#include "display/stage.h"
#include "framework/addons.h"
#include "runtime/runtime.h"
#include "world/controller/events/game_events.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/boss_manager.h"
#include "world/controller/managers/help_manager.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/modes_manager.h"
#include "world/controller/managers/play_interface_manager.h"
#include "world/controller/managers/tiles_manager.h"
#include "world/controller/managers/units_manager.h"
#include "world/model/global_settings.h"

namespace scurrabel {

namespace {

constexpr int strikeHop = -25;
constexpr double strikeHopStep = 0.15;
constexpr double dashLength = 80;
constexpr double dashSpeed = 2;
constexpr double dashReturnSpeed = 1.5;
constexpr double handOverSpeed = 0.5;

constexpr double helpCloudLift = 100;
constexpr double helpCloudLinger = 0.6;

template <class Manager>
void clearAndDrop(std::shared_ptr<Manager>& manager) {
    // The member is already null when `clear` runs, so a call that comes back to the engine
    // meanwhile finds no manager. The local pointer keeps the object alive until it is done.
    if (const auto dropped = std::exchange(manager, nullptr))
        dropped->clear();
}

} // namespace

void EngineManager::init() {
    // Whatever an earlier level left is dropped first, so `init` can be called again.
    clear();
    _playInterfaceManager = make<PlayInterfaceManager>();
    _unitsManager = make<UnitsManager>();
    _modesManager = make<ModesManager>();
    _bossManager = make<BossManager>();
    _helpManager = make<HelpManager>();
    _tilesManager = make<TilesManager>();
    // The listeners are added once all managers exist, because one manager's event is answered
    // with calls on several others.
    listenToModes();
    listenToUnits();
    listenToBoss();
    listenToHelp();
}

// Works on an engine that was never started too, since empty pointers and lists are skipped.
void EngineManager::clear() {
    clearFlPlatforms();
    isLevelStarted = _hasRunEnded = false;
    _modesManager.reset();
    clearAndDrop(_unitsManager);
    clearAndDrop(_bossManager);
    clearAndDrop(_helpManager);
    clearAndDrop(_playInterfaceManager);
    clearAndDrop(_tilesManager);
    _arrMotions.clear();
    _delayReturn.reset();
}

void EngineManager::update(double delta) {
    if (!isLevelStarted)
        return;
    // The receiver of a win may clear the world in the middle of the unit pass.
    const auto units = _unitsManager;
    units->update(delta);
    // This also notices a world that was rebuilt at once. The old manager is still held here, so a
    // new one cannot have the same address.
    if (units != _unitsManager)
        return;
    platformDetect();
    fallenPlatforms(delta);
    simpleElementsDetect();
    checkUnitRotateElem();
    // However the control has changed hands, the pursuer is after whoever has it now.
    _bossManager->initHero(unitByUser());
    _bossManager->update(delta);
    _helpManager->update(unitByUser(), delta);
    _tilesManager->update();
    _playInterfaceManager->update(_modesManager->isSingleAnyModeActive(), _modesManager->getActiveModeId(), delta);
    _modesManager->update(delta);
    LevelsManager::getInstance().update(delta);
    returnHeroes(delta);
    motionObjects(delta);
}

void EngineManager::touchedWorld(FingerAction dir) {
    if (dir == FingerAction::None || !_unitsManager)
        return;
    // The hero is looked for at the first touch. If there is none yet, the touch ends at the next
    // test and a later one tries again.
    if (!unitByUser())
        setUpLevel();
    // The touch that starts the run does nothing else, so it causes no jump. The flag is exchanged
    // only if the hero can be controlled, so a refused touch does not start the run, and neither
    // does one after its end.
    if (!canControlHero() || !std::exchange(isLevelStarted, true))
        return;

    // A short tap's release comes with its click, and must not hide that from a help cloud.
    if (dir != FingerAction::Release)
        _helpManager->lastAction = dir;
    switch (dir) {
    case FingerAction::Click: _unitsManager->tryJumpHero(); break;
    case FingerAction::Down: _unitsManager->tryJumpHeroDown(); break;
    case FingerAction::Hold: _unitsManager->tryHeroParashute(); break;
    case FingerAction::Release: _unitsManager->releaseHeroState(); break;
    default: break;
    }
    // Read after the action, so it records the state that the action led to.
    UnitModel& hero = *unitByUser()->record;
    hero.prewState = hero.unitState;
}

void EngineManager::tryActivateMode(ModeId id) {
    if (!isModeReady(id) || !canControlHero())
        return;
    _modesManager->activateMode(id);
    _playInterfaceManager->resetAllBlinking();
}

bool EngineManager::isCanActivateMode() const {
    return _unitsManager && _unitsManager->isHeroBelowFloor();
}

void EngineManager::disableModes() {
    if (_playInterfaceManager)
        _playInterfaceManager->disableAllModesIcons();
}

void EngineManager::blinkingPlayInterface(PlayInterface& pi, double time) {
    if (_playInterfaceManager)
        _playInterfaceManager->blinkingIcon(pi, time);
}

void EngineManager::updateBossLayer() {
    if (_bossManager)
        _bossManager->updateBossLayer();
}

Unit* EngineManager::unitByUser() const {
    return _unitsManager ? _unitsManager->unitByUser() : nullptr;
}

bool EngineManager::isModeReady(ModeId id) const {
    return _playInterfaceManager && _playInterfaceManager->isModeReady(id);
}

void EngineManager::listenToModes() {
    _modesManager->addEventListener(GameEvents::ACTIVATE_MODE, *this,
                                    [this](const Event& event) { applyMode(event.dataAs<ModeId>()); });
    _modesManager->addEventListener(GameEvents::DELAY_MODE, *this, [this](const Event& event) {
        if (event.dataAs<ModeId>() == ModeId::Strike)
            hopBeforeStrike();
    });
}

void EngineManager::listenToUnits() {
    const auto on = [this](std::string_view type, auto listener) {
        _unitsManager->addEventListener(type, *this, listener);
    };
    // A fall is not softened by the trolley, while a death is: the hero then loses only the
    // trolley. Both can pass the control to a clone.
    on(GameEvents::HERO_FALLEN, [this] { checkIfHeroDead(TestTrolley::No); });
    on(GameEvents::HERO_DEAD, [this] {
        checkIfHeroDead(TestTrolley::Yes);
        updateBossLayer();
    });
    on(GameEvents::FLY_HERO, [this](const Event& event) {
        const auto& request = event.dataAs<FlyRequest>();
        flyToLine(*request.u, request.y, request.dir);
    });
    on(GameEvents::LEVEL_COMPLETED, [this] { completedLevel(); });
    on(GameEvents::DISABLE_MODES, [this] { disableModes(); });
}

void EngineManager::listenToBoss() {
    _bossManager->addEventListener(GameEvents::BOSS_CATCH_HERO, *this, [this](const Event& event) {
        const double holdSeconds = event.dataAs<double>();
        // The hero's mode is ended before the death is set. The same seconds hold the units and
        // delay the game over, so the result appears when the hold ends.
        _unitsManager->heroModeNone();
        _unitsManager->heroDieByBoss(holdSeconds);
        checkIfHeroDead(TestTrolley::No, holdSeconds);
    });
}

void EngineManager::listenToHelp() {
    const auto on = [this](std::string_view type, auto listener) {
        // The event carries a pointer, which must not be null; the listeners below receive the
        // help itself.
        _helpManager->addEventListener(type, *this,
                                       [listener](const Event& event) { listener(*event.dataAs<const Help*>()); });
    };
    on(GameEvents::CHECK_HELP_CONDITIONS, [this](const Help& help) {
        // A help that does not ask for a mode counts as fulfilled. Only a mode has its readiness
        // checked.
        const ModeId* mode = std::get_if<ModeId>(&help.acCheck);
        _helpManager->isAskedConditionsCorrect = !mode || isModeReady(*mode);
    });
    on(GameEvents::CREATE_HELP_CLOUD, [](const Help& help) {
        const Stage& stage = GlobalSettings::glimmetStage();
        // Centred, and lifted by 100: a stage of 960 by 640 gives the point 480, 220.
        const Point place{stage.stageWidth / 2, stage.stageHeight / 2 - helpCloudLift};
        appFacade().sendNotification(
            NotificationsConsts::CREATE_HELP,
            CreateHelpBody{.cl = help.cloudClass, .fr = addons().isDeviceRuntime() ? 0 : 1, .p = place});
    });
    on(GameEvents::REMOVE_HELP_CLOUD, [](const Help& help) {
        // The delay puts this into the facade's single parking slot, so a later delayed
        // notification would take its place.
        appFacade().sendNotification(NotificationsConsts::REMOVE_VIEW_ELEMENT_BY_CLASS, ViewClass{help.cloudClass},
                                     helpCloudLinger);
    });
}

void EngineManager::setUpLevel() {
    _unitsManager->setHeroUnit();
    if (!unitByUser())
        return;
    _tilesManager->init();
    _modesManager->init();
    _bossManager->init();
    // The pursuer's `init` does not choose whom to chase, so the hero is handed over separately.
    _bossManager->initHero(unitByUser());
}

bool EngineManager::canControlHero() const {
    const Unit* hero = unitByUser();
    // A hero implies a boss manager: both managers are created in `init`, and `clear` drops the
    // units first. `_hasRunEnded` keeps touches and modes from acting on a finished run.
    return hero && !hero->isHited && !hero->isDead && !_bossManager->isHeroCathed && !_hasRunEnded;
}

void EngineManager::applyMode(ModeId id) {
    if (!unitByUser())
        return;
    // Comes before the switch, while the units are still in their earlier mode.
    _unitsManager->setPriviewActiveMode();
    _helpManager->lastAction = id;
    switch (id) {
    case ModeId::None: _unitsManager->heroModeNone(); break;
    case ModeId::Strike: startStrike(); break;
    case ModeId::Borov: _unitsManager->heroModeBorov(); break;
    case ModeId::Fly: _unitsManager->heroModeFly(); break;
    case ModeId::Trolley: _unitsManager->heroModeTrolley(); break;
    case ModeId::Ghost: _unitsManager->heroModeGhost(); break;
    }
}

void EngineManager::hopBeforeStrike() {
    UnitsManager::forEachHeroUnit(
        [this](Unit& unit) { _unitsManager->trySpecialJump(unit, strikeHop, strikeHopStep, AnimKey::ConvStrike); });
}

void EngineManager::startStrike() {
    Unit& hero = *unitByUser();
    // A hero on a rope has to leave it first, or the swing would go on setting its height and
    // rotation during the dash.
    if (hero.isOnRope())
        hero.letGoOfRope();
    _unitsManager->heroModeStrike();
    // The units manager may leave the hero in another mode. The level's speed and the dash must
    // then stay as they are.
    if (hero.currMode != ModeId::Strike)
        return;
    LevelsManager::getInstance().setStrikeState(_modesManager->getActiveModeTime().value_or(0));
    changeHeroPos(dashLength, ModesManager::getModeWorkTime(ModeId::Strike), dashSpeed, dashReturnSpeed);
}

// The order decides what a death costs: first the trolley, if it may be tested, then a clone, and
// only then the run. The clone is tried without looking at `isDead`, and the delay matters just
// for the game over.
void EngineManager::checkIfHeroDead(TestTrolley testTrolley, double gameOverDelay) {
    if (testTrolley == TestTrolley::Yes && _unitsManager->isHeroModeTrolley()) {
        _modesManager->disableMode(ModeId::Trolley, false);
        _unitsManager->crashTrolley();
    } else if (UnitsManager::isAnyCloneExists()) {
        handOverToClone();
    } else if (unitByUser() && unitByUser()->isDead) {
        gameOver(gameOverDelay);
    }
}

void EngineManager::handOverToClone() {
    _unitsManager->controlNearestClone();
    Unit* hero = unitByUser();
    if (!hero)
        return;
    _unitsManager->resetToDefaultStartPointHero();
    // The clone that takes over may be anywhere on the screen, so it glides to the hero's usual
    // `x` and keeps its height.
    addMotionObject(*hero, {hero->pStartCoord.x, hero->y}, handOverSpeed);
}

void EngineManager::gameOver(double delay) {
    endRun(NotificationsConsts::GAME_OVER, "Game over", delay);
}

void EngineManager::completedLevel() {
    endRun(NotificationsConsts::LEVEL_COMPLETED, "Level completed", 0);
}

// The units go on announcing a fall or a finish, but a run has one result.
void EngineManager::endRun(NotificationsConsts result, std::string_view logLine, double delay) {
    // The first result wins: a fall reported after a finish changes nothing.
    if (std::exchange(_hasRunEnded, true))
        return;
    isLevelStarted = false;
    _helpManager->clear();
    _playInterfaceManager->resetAllBlinking();
    trace(logLine);
    const LevelsManager& levels = LevelsManager::getInstance();
    // Sent last, because without a delay it is delivered at once and a receiver may clear the
    // engine. Nothing here touches the managers afterwards.
    appFacade().sendNotification(result, RunResultBody{.dist = levels.steps(), .gold = levels.fruits()}, delay);
}

} // namespace scurrabel
