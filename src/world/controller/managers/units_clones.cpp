#include "world/controller/managers/units_manager.h"

#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/hero_animation.h"
#include "world/controller/managers/levels_manager.h"
#include "world/model/global_settings.h"

namespace scurrabel {

namespace {

constexpr double cloneSpacing = 10;

bool isLivingClone(const Unit& unit) {
    return unit.isLivingHero() && !unit.isUsers();
}

} // namespace

void UnitsManager::createClones() {
    const LevelsManager& levels = LevelsManager::getInstance();
    if (!_unitByUser || isAnyCloneExists())
        return;
    // In a finished level no clone takes over, and one that stood still would keep the run from ending.
    if (levels.isLevelCompleted() && _unitByUser->isHited)
        return;
    // Late in the glide the level all but stands still, and clones as slow would keep a fallen hero's run waiting.
    const double speed = levels.isLevelCompleted() ? _unitByUser->moveXSpeed : levels.speedLvlCurrent();

    const auto lines = GlobalSettings::getYlinesForLevelElement();
    for (int k = 1; k < std::ssize(lines); ++k) {
        const Point start{GlobalSettings::getInstance().pUnitStart.x + cloneSpacing * k, lines[k]};
        appFacade().sendNotification(
            NotificationsConsts::CREATE_UNIT,
            CreateUnitBody{.cl = UnitHero::NAME, .p = start, .controlBy = ControlBy::Ai, .moveXSpeed = speed});
        const auto lastAddedUnit = *arrUnits().walkBackwards().begin();
        createConversionAnimation(*lastAddedUnit);
    }
    resetJumps();
}

bool UnitsManager::isAnyCloneExists() {
    return arrUnits().findIf(isLivingClone) != nullptr;
}

bool UnitsManager::isAnyHeroUnitExists() {
    return arrUnits().findIf([](const Unit& unit) { return unit.isLivingHero(); }) != nullptr;
}

void UnitsManager::controlNearestClone() {
    if (!_unitByUser)
        return;
    Unit* nearest = nullptr;
    double best = 0;
    forEachHeroUnit([&](Unit& unit) {
        if (unit.isUsers() || unit.record->mode != UnitMode::Hold)
            return;
        // A clone on the hero's very spot shares its fate, so any later one is preferred.
        if (const double away = distance(_unitByUser->position(), unit.position()); best == 0 || away <= best) {
            best = away;
            nearest = &unit;
        }
    });
    if (!nearest)
        return;
    _unitByUser->record->controlBy = ControlBy::Ai;
    _unitByUser = share(*nearest);
    nearest->record->controlBy = ControlBy::User;
    createConversionAnimation(*nearest);
}

void UnitsManager::resetToDefaultStartPointHero() {
    if (_unitByUser)
        _unitByUser->pStartCoord = GlobalSettings::getInstance().pUnitStart;
}

} // namespace scurrabel
