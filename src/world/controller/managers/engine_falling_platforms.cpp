/*
 * Lets platforms give way behind the units that have run over them. `addFpPlatformToArray` keeps
 * the list sorted by `x`, and on each update every unit goes through it, starting the delay of
 * platforms it has passed. When the delay is spent the platform sinks, and it is destroyed once
 * its lower edge is below the screen.
 */
#include "world/controller/managers/engine_manager.h"

#include "framework/addons.h"
#include "world/controller/managers/units_manager.h"
#include "world/model/global_settings.h"
#include "world/utils/game_utils.h"
#include "world/view/level_elements/platforms/platform.h"

namespace scurrabel {

namespace {

constexpr double START_TIME_FALL = 0.15;
constexpr double speedFallingPlatform = 7;

// It gives way behind a unit that has run past its middle, with the feet near its top.
constexpr double armingLead = 25;
constexpr double armingBandAbove = 10;
constexpr double armingBandBelow = 50;

// A platform 100 wide at `globalX` 200 has its middle at 250, so the unit must be beyond 275. The
// feet must also be between 10 above and 50 below its `y`.
bool hasPassed(const Unit& unit, const Platform& platform) {
    return platform.globalX + platform.width() / 2 < unit.x - armingLead &&
           unit.feet() > platform.y - armingBandAbove && unit.feet() < platform.y + armingBandBelow;
}

void advanceFall(Platform& platform, double delta) {
    // The caller makes sure that `delayFall` is set. The update that uses up the last of the delay
    // does not move the platform yet.
    if (*platform.delayFall > 0) {
        *platform.delayFall -= delta;
        return;
    }
    platform.y += GameUtils::getValueByFps(speedFallingPlatform);
    if (platform.y + platform.height() > GlobalSettings::viewScreenHeight)
        platform.destroy(true);
}

} // namespace

void EngineManager::addFpPlatformToArray(Platform& platform) {
    const auto listed = share(platform);
    // A platform may be reported repeatedly, but a second entry would make it fall twice as fast.
    if (std::find(_arrFpUnderHero.begin(), _arrFpUnderHero.end(), listed) != _arrFpUnderHero.end())
        return;
    const auto place = std::upper_bound(_arrFpUnderHero.begin(), _arrFpUnderHero.end(), listed,
                                        [](const auto& a, const auto& b) { return a->x < b->x; });
    _arrFpUnderHero.insert(place, listed);
}

void EngineManager::fallenPlatforms(double delta) {
    if (!unitByUser() || _arrFpUnderHero.empty())
        return;
    int heroCount = 0;
    UnitsManager::forEachHeroUnit([&](const Unit&) { ++heroCount; });
    UnitsManager::forEachHeroUnit([&](const Unit& unit) { visitFallingPlatforms(unit, heroCount, delta); });
    // Destroyed platforms are taken out after the units' passes, so the loops never lose an entry
    // to the destruction itself.
    std::erase_if(_arrFpUnderHero, [](const auto& platform) { return platform->disposed(); });
}

void EngineManager::visitFallingPlatforms(const Unit& unit, int heroCount, double delta) {
    for (auto entry = _arrFpUnderHero.begin(); entry != _arrFpUnderHero.end(); ++entry) {
        Platform& platform = **entry;
        if (platform.globalX < addons().left()) {
            // The platform is only unlisted, not destroyed. Erasing invalidates the iterator, so
            // this unit's pass ends here.
            _arrFpUnderHero.erase(entry);
            return;
        }
        if (!platform.delayFall && hasPassed(unit, platform))
            platform.delayFall = START_TIME_FALL;
        // Each unit visits the platform, but it should advance once per update. With three units
        // the first two visits only count, and the third resets the count and moves it.
        if (platform.needFallDown && platform.delayFall && ++platform.indexCheck >= heroCount) {
            platform.indexCheck = 0;
            advanceFall(platform, delta);
        }
    }
}

void EngineManager::clearFlPlatforms() {
    for (const auto& platform : std::exchange(_arrFpUnderHero, {}))
        platform->destroy(true);
}

} // namespace scurrabel
