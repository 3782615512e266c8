/*
 * Scrolls a level by moving its live sectors, at most two, to the left by the current speed on
 * each tick. When the leading sector is half a screen in, the next is appended behind it, and once
 * it has left the screen it is destroyed. A survive run draws its sectors at random, while other
 * levels use up their list and glide to rest on the last one. The same tick drives the step count,
 * the backgrounds, the magnet and the changes of speed.
 */
#include "world/controller/managers/levels_manager.h"

#include "display/stage.h"
#include "framework/addons.h"
#include "game/games/game_engine.h"
#include "runtime/runtime.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/engine_manager.h"
#include "world/model/global_settings.h"
#include "world/view/adapter_component.h"
#include "world/view/level_elements/platforms/platform.h"
#include "world/view/level_elements/simple_elements/simple_element.h"
#include "world/view/sector.h"

namespace scurrabel {

namespace {

constexpr double screenWidth = GlobalSettings::viewScreenWidth;
constexpr double sectorWidth = 2 * screenWidth;
constexpr double sectorOverlap = 3;

// Places of the leading sector's left edge.
constexpr double nextSectorAt = -screenWidth / 2;
constexpr double glideAt = -(screenWidth / 2 + 50);
// At rest the sector's right edge lies at the screen width plus the offset. With a width of 1000
// and an offset of 40 the left edge stops at -960 and the right one at 1040.
constexpr double restAt = -(sectorWidth - GlobalSettings::getScreenXOffSet() - screenWidth);
constexpr double dropAt = -(sectorWidth + 50);

constexpr double scanMarginLeft = 50;
constexpr double scanMarginRight = 5;

constexpr double stepLength = 30;
constexpr double surviveSpeedUp = 0.5;
constexpr double speedUpSpacingGrowth = 1.5;

constexpr Point magnetIconFromLeft{575, 20};

void updateWidget(std::string_view widget, PlayInterfaceValue value) {
    appFacade().sendNotification(NotificationsConsts::UPDATE_PLAY_INTERFACE, UpdatePlayInterfaceBody{widget, value});
}

bool isSurviveMode() {
    return GlobalSettings::getInstance().currentGameMode == GameMode::Survive;
}

} // namespace

// The model is stored first because stopMoveLevel writes to it. That call clears an old change of
// speed, but also zeroes the speed and marks the level finished, so the speed and the Playing
// state have to be set after it.
void LevelsManager::createLevel(const LevelModel& levelModel) {
    _level = levelModel;
    stopMoveLevel();
    resetLvlSpeed();
    _backGroundManager.createLevelBackGrounds(_level.locationNum, _level.needFarMove, _level.needNearMove);
    if (!_level.vecSectorsInfo->empty())
        createSector(_level.vecSectorsInfo->front(), addons().left());
    _level.stateLvl = LevelState::Playing;
}

void LevelsManager::destroyLevel() {
    // The member is emptied before the first destroy, so whatever asks for the live sectors
    // meanwhile finds none. The loop's own list keeps them alive until it ends.
    for (const auto& sector : std::exchange(_arrSectors, {}))
        sector->destroy(true);
    _curSector.reset();
    _level.vecSectorsInfo->clear();
    _level = {};
    _backGroundManager.destroyBackGrounds();

    needToStopLevel = false;
    _speedLevelDefault = SPEED_LEVEL_START;
    _speedLvlCurrent = 0;
    _isLevelStrike = false;
    _glide.reset();
    _fruits = _steps = 0;
    _stepDistance = 0;
    _delSteps = DEL_STEPS_START;
    _magnetTime = 0;
}

void LevelsManager::update(double delta) {
    if (EngineManager::getInstance().isLevelStarted && _speedLvlCurrent > 0) {
        // Streaming comes before the move, so a new sector shifts together with its neighbour, and
        // a glide's speed is already the one applied.
        streamSectors();
        for (const auto& sector : _arrSectors)
            sector->x -= _speedLvlCurrent;
        countSteps();
        _backGroundManager.update(_speedLvlCurrent);
    }
    updateSpeedTimer(delta);
    updateMagnet(delta);
    rampSpeed();
}

void LevelsManager::createSector(const std::shared_ptr<SectorModel>& record, double x) {
    const auto sector = make<Sector>(record);
    sector->addElementsMode = AddElementsMode::Gradually;
    // Touches go to the backgrounds: a finger on a platform would never be heard to lift once that is gone.
    sector->touchable = false;
    AdapterComponent(*sector).request();
    _arrSectors.push_back(sector);
    sector->create(true);
    sector->x = x;
    record->sectorUsed = true;
}

// A company level's list of records shrinks as its sectors pass, so one record left means the last sector.
void LevelsManager::streamSectors() {
    if (_arrSectors.empty())
        return;
    const SectorModels& records = *_level.vecSectorsInfo;
    const double x = _arrSectors.front()->x;
    if (x <= glideAt && records.size() == 1)
        glideToEnd(x);
    // The test for a single sector keeps this from firing again while the leading one is still
    // past the mark. Index 1 is the successor because dropLeadingSector removes passed records,
    // which leaves the leading sector's own in front.
    if (x <= nextSectorAt && records.size() > 1 && _arrSectors.size() == 1) {
        createSector(isSurviveMode() ? drawSurviveSector() : records[1], x + sectorWidth - sectorOverlap);
        EngineManager::getInstance().updateBossLayer();
    }
    if (x <= dropAt)
        dropLeadingSector();
}

// Slows the level in proportion to the distance left: a glide that began at speed 6 with 300
// pixels to go moves at 3 when 150 are left. The speed is worked out anew on each tick from the
// values in _glide, so a ramp that is still running has no say in it.
void LevelsManager::glideToEnd(double x) {
    if (!_glide)
        _glide = {_speedLvlCurrent, x - restAt};
    _level.stateLvl = LevelState::Finished;
    // At or past the place of rest the share is not positive, and using it would stop the sectors
    // or move them backwards.
    if (const double shareLeft = (x - restAt) / _glide->distToSecEnd; shareLeft > 0)
        _speedLvlCurrent = _glide->speed * shareLeft;
}

// Every sector is shown once before any is shown again, and none follows itself.
std::shared_ptr<SectorModel> LevelsManager::drawSurviveSector() {
    const auto unusedRecords = [this] {
        SectorModels records = *_level.vecSectorsInfo;
        std::erase_if(records, [&](const auto& r) { return r->sectorUsed || r == _arrSectors.front()->record; });
        return records;
    };
    SectorModels candidates = unusedRecords();
    if (candidates.empty()) {
        // With A, B and C all used and C on screen, the marks are cleared and the draw is between
        // A and B. The caller's test for more than one record is what leaves a candidate here.
        for (const auto& record : *_level.vecSectorsInfo)
            record->sectorUsed = false;
        candidates = unusedRecords();
    }
    // Four candidates and a random value of 0.6 give 2.4, and so index 2. The value has to stay
    // below 1.
    return candidates[static_cast<std::size_t>(runtime().random() * static_cast<double>(candidates.size()))];
}

void LevelsManager::dropLeadingSector() {
    // This copy keeps the sector alive after its removal from the list, as its record is still
    // read below.
    const auto sector = _arrSectors.front();
    sector->destroy(true);
    _arrSectors.erase(_arrSectors.begin());
    if (!isSurviveMode())
        std::erase(*_level.vecSectorsInfo, sector->record);
}

// A step is 30 scrolled pixels, and a tick counts one at most. What goes beyond is dropped: at 8
// pixels a tick the fourth tick reaches 32, and the next step starts from 0.
void LevelsManager::countSteps() {
    if (GameEngine::instance().current_pack != GameEngine::survivePack)
        return;
    _stepDistance += _speedLvlCurrent;
    if (_stepDistance < stepLength)
        return;
    _stepDistance = 0;
    // The speed-ups come at steps 400, 600, 900, 1350 and so on, since growth by half always puts
    // the next divisor above the present count. The default speed goes from 5 to 5.5, then to 6.
    if (++_steps % _delSteps == 0) {
        _delSteps = static_cast<int>(_delSteps * speedUpSpacingGrowth);
        _speedLevelDefault += surviveSpeedUp;
        // A change of speed that is under way picks up the new default when it ends.
        if (_change.mode == SpeedLevel::Default)
            resetLvlSpeed();
    }
    updateWidget(GameIDs::PLAY_INTERFACE_STEPS, _steps);
}

// Passes on the level elements that lie within the screen and its margins. This is more than a
// query: it writes each one's place into the element, and updates what getCurrentSector returns.
template <class Visit>
void LevelsManager::scan(const Visit& visit) {
    const double right = GlobalSettings::glimmetStage().stageWidth + scanMarginRight;
    for (const auto& sector : _arrSectors) {
        for (const ViewPtr& child : sector->getAllChildren()) {
            LevelElement* element = child->asLevelElement();
            if (!element)
                continue;
            const Point place = sector->position() + element->position();
            if (place.x <= -scanMarginLeft || place.x > right)
                continue;
            element->globalX = place.x;
            element->globalY = place.y;
            element->localX = element->x - sector->x;
            visit(*element);
        }
    }
    if (!_arrSectors.empty())
        _curSector = _arrSectors.back();
}

// The type tag alone vouches for the static cast, so a class that reports Platform has to derive
// from it. The pointers own nothing and must not be kept beyond the life of the sectors.
void LevelsManager::getLevelElementsOnScreen(std::vector<Platform*>& found) {
    found.clear();
    scan([&](LevelElement& element) {
        if (element.typeObject() == TypeObject::Platform)
            found.push_back(static_cast<Platform*>(&element));
    });
}

void LevelsManager::getLevelElementsOnScreen(std::vector<SimpleElement*>& found) {
    found.clear();
    scan([&](LevelElement& element) {
        // Simple elements are in no live list, which spares most others the cast.
        if (element.typeObject() != TypeObject::None)
            return;
        if (auto* simple = dynamic_cast<SimpleElement*>(&element))
            found.push_back(simple);
    });
}

void LevelsManager::updateFruits(int addNum) {
    _fruits += addNum;
    updateWidget(GameIDs::PLAY_INTERFACE_FRUITS, _fruits);
}

void LevelsManager::setMagnetState() {
    // Tested before the time is set, or the icon would not be created. A magnet taken with 3
    // seconds left only puts the time back to 10.
    if (!isMagnetState())
        appFacade().sendNotification(NotificationsConsts::CREATE_PLAY_INTERFACE,
                                     CreatePlayInterfaceBody{.cl = GameIDs::PLAY_INTERFACE_MAGNET,
                                                             .p = GlobalSettings::fromLeftEdge(magnetIconFromLeft)});
    _magnetTime = MAGNET_START;
}

void LevelsManager::updateMagnet(double delta) {
    if (isMagnetState()) {
        // The tick that uses up the time still updates the icon, perhaps with a value just below
        // 0. Its removal follows on the next tick.
        _magnetTime -= delta;
        updateWidget(GameIDs::PLAY_INTERFACE_MAGNET, TimeLeftValue{_magnetTime});
    } else {
        appFacade().sendNotification(NotificationsConsts::REMOVE_PLAY_INTERFACE, GameIDs::PLAY_INTERFACE_MAGNET);
    }
}

} // namespace scurrabel
