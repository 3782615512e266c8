/*
 * Builds a level, ends it and reports its result. createLevelCommand() prepares the level's record
 * and sectors, has the receiver create the level, and then adds the HUD, the hero and the pursuer,
 * mostly by sending further notifications that other commands answer. Winning and losing share
 * reportResult(), which hands the outcome to the game engine.
 */
#include "world/controller/commands/commands.h"

#include "framework/addons.h"
#include "game/forms/level_form.h"
#include "game/games/game_engine.h"
#include "runtime/runtime.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/screens_manager.h"
#include "world/model/data/repositories.h"
#include "world/model/global_settings.h"
#include "world/view/additional/boss.h"
#include "world/view/app_basement.h"
#include "world/view/level_elements/units/unit.h"
#include "world/view/sector.h"

namespace scurrabel {

namespace {

// The level number whose record is used in game modes other than Company.
constexpr int surviveLevelNum = 0;

struct ModeButtonPlace {
    ModeId mode;
    Point fromLeft;
};

constexpr ModeButtonPlace modeButtons[] = {
    {ModeId::Fly, {20, 35}}, {ModeId::Borov, {20, 135}}, {ModeId::Strike, {20, 235}}};
// Negative, because it is added to the bottom right corner: with the right edge at 800 the counter
// stands at x = 525.
constexpr Point fruitCounterFromBottomRight{-275, -80};
constexpr Point heroFromLeft{350, 625};
constexpr Point pursuerFromLeft{-110, 780};

LevelModel levelRecord(int levelNum) {
    LevelModel level = LevelsRepository::getInstance().getNewLevelModelById(levelId(levelNum));
    // The number is written into the record because discoverSectors() builds the sector ids from
    // it.
    level.currentLevelNum = levelNum;
    return level;
}

// A level ends before the first sector number whose layout yields nothing.
void discoverSectors(LevelModel& level) {
    // Sector numbers start at 1 and may have no gaps. With layouts for 1, 2 and 4 the search stops
    // at 3, and sector 4 is not found.
    for (int sectorNum = 1;; ++sectorNum) {
        auto sector = make<SectorModel>(level.currentLevelNum, sectorNum);
        if (!ScreensManager::hasScreenElements(sector->id))
            return;
        level.vecSectorsInfo->push_back(std::move(sector));
    }
}

void createHud(const LevelModel& level) {
    for (const ModeButtonPlace& button : modeButtons) {
        // The button starts with two facts: whether this level allows the mode, and the mode's
        // callDown value.
        const ModeButtonValue value{level.isModeEnabled(button.mode),
                                    ModesRepository::getInstance().getNewModelById(button.mode).callDown};
        appFacade().sendNotification(NotificationsConsts::CREATE_PLAY_INTERFACE,
                                     CreatePlayInterfaceBody{.cl = modeWidgetName(button.mode),
                                                             .p = GlobalSettings::fromLeftEdge(button.fromLeft),
                                                             .value = value});
    }
    const Point corner{addons().right(), addons().bottom()};
    appFacade().sendNotification(NotificationsConsts::CREATE_PLAY_INTERFACE,
                                 CreatePlayInterfaceBody{.cl = GameIDs::PLAY_INTERFACE_FRUITS,
                                                         .p = corner + fruitCounterFromBottomRight,
                                                         .isComposite = true,
                                                         .value = 0});
}

void createHero() {
    const Point start = GlobalSettings::fromLeftEdge(heroFromLeft);
    // The start point is stored before the hero is requested, so it is already there for code that
    // runs during the unit's creation.
    GlobalSettings::getInstance().pUnitStart = start;
    appFacade().sendNotification(
        NotificationsConsts::CREATE_UNIT,
        CreateUnitBody{.cl = UnitHero::NAME, .p = start, .moveXSpeed = LevelsManager::getInstance().speedLvlCurrent()});
}

void createPursuer() {
    const auto boss = make<Boss>();
    boss->create(true);
    // The start point is kept apart from the position, which moves on as the pursuer does.
    boss->pStartCoord = GlobalSettings::fromLeftEdge(pursuerFromLeft);
    boss->moveTo(boss->pStartCoord);
    // The body carries a plain pointer, and the local shared pointer keeps the boss alive while
    // the notification is sent. The boss is created and placed first, as the smoke's place is
    // worked out from it.
    appFacade().sendNotification(NotificationsConsts::ANIMATION_ELEMENT,
                                 AnimationElementBody{.le = boss.get(),
                                                      .animClass = GameIDs::ANIMATION_SMOKE_BOSS,
                                                      .pCoorect = GlobalSettings::fromLeftEdge(Boss::smokeOffset),
                                                      .bringToFront = true});
}

void reportResult(bool isWin) {
    LevelsManager& levels = LevelsManager::getInstance();
    levels.resetLvlSpeed();
    // The time played is the wall clock now minus the start time that the level form keeps.
    GameEngine::instance().completeLevel(isWin, runtime().wallClock() - GameLevelForm::nStartTime(), levels.fruits());
}

} // namespace

// Does nothing without a level number in the body. Outside Company mode that number only has to be
// present: the record comes from the fixed level, and the current level number is left alone.
void createLevelCommand(AppBasement& receiver, const Notification& notification) {
    const int* asked = notification.bodyAs<int>();
    if (!asked)
        return;
    const bool isCompany = GlobalSettings::getInstance().currentGameMode == GameMode::Company;
    if (isCompany)
        LevelsManager::getInstance().currentLevelNum = *asked;
    LevelModel level = levelRecord(isCompany ? *asked : surviveLevelNum);
    // The sectors must be in the record before the receiver builds the level from it.
    discoverSectors(level);
    receiver.createLevel(level);
    createHud(level);
    // The flag falls once the level and the HUD stand, and before the hero and the pursuer are
    // made.
    appFacade().isChangingLevel = false;
    createHero();
    createPursuer();
}

void startMoveLevelCommand(AppBasement&, const Notification&) {
    // The first finger action of a level only starts it.
    EngineManager::getInstance().touchedWorld(FingerAction::Click);
}

void gameOverCommand(AppBasement&, const Notification&) {
    reportResult(false);
}

void levelCompletedCommand(AppBasement&, const Notification&) {
    reportResult(true);
}

void destroyLevelCommand(AppBasement& receiver, const Notification&) {
    receiver.destroyLevel(levelRecord(LevelsManager::getInstance().currentLevelNum));
}

void restartSectorCommand(AppBasement&, const Notification& notification) {
    // The body holds a pointer to a sector, so both the body's type and the pointer itself are
    // tested.
    if (Sector* const* sector = notification.bodyAs<Sector*>(); sector && *sector)
        (*sector)->restart();
}

void clearGameCommand(AppBasement& receiver, const Notification&) {
    receiver.clearLevel();
}

} // namespace scurrabel
