/*
 * Drives the pursuer on each update: it bobs, drifts with the level's speed, advances in timed
 * bursts and is measured against the hero. A gap that is small enough makes `checkDistance` call
 * `catchHero`, which starts the tilt; `tilt` then announces the catch once the lean is complete.
 * `init` has to find a pursuer first, and until it does `update` does nothing. `isHeroCathed`
 * links the steps: it stops drift and bursts and puts the hero on top.
 */
#include "world/controller/managers/boss_manager.h"

#include "framework/addons.h"
#include "runtime/runtime.h"
#include "world/controller/events/game_events.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/storage_objects.h"
#include "world/utils/game_utils.h"
#include "world/utils/world_sounds.h"
#include "world/view/additional/boss.h"
#include "world/view/level_elements/units/unit.h"

namespace scurrabel {

namespace {

using namespace GameUtils;

/// A location's pursuer. The frame in which it catches follows the one in which it runs.
struct Pursuer {
    int frame;
    Sfx warning;
    Sfx catching;
};

constexpr std::array<Pursuer, 3> pursuers{{
    {0, Sfx::GorillaWarning, Sfx::GorillaCatch},
    {2, Sfx::GhostWarning, Sfx::GhostCatch},
    {4, Sfx::SharkWarning, Sfx::SharkCatch},
}};

constexpr double bobStep = 0.1;
constexpr double bobHeight = 8;

constexpr double driftDivisor = 3;
constexpr double finishDriftFactor = 1.4;
/// It drifts no further than this behind the visible left edge, nor once its nose has all but left the stage.
constexpr double maxLag = 250;
constexpr double minNose = 5;

constexpr double burstSpread = 0.5;
constexpr double restSpread = 1;

constexpr int distanceInterval = 10;
// The three distances must stay in this order. A gap that wavers around 315 sounds one warning,
// since only a gap above 380 arms it again, and a catch at 290 comes after the warning distance.
constexpr double rearmDistance = 380;
constexpr double warningDistance = 315;
constexpr double catchDistance = 290;

// Counted in radians per update, so a lean from 0 to 0.3 takes about fifteen updates.
constexpr double tiltStep = 0.02;
constexpr double fullTilt = 0.3;
constexpr double holdSeconds = 4;

// Locations count from 1. Any other number gives null, and the callers then leave the frame alone
// and play no sound.
const Pursuer* pursuerOf(int locationNum) {
    return locationNum >= 1 && locationNum <= std::ssize(pursuers) ? &pursuers[locationNum - 1] : nullptr;
}

// With `random()` between 0 and 1, a mean of 3 and a spread of 0.5 give 2.5 to 3.5.
double randomAround(double mean, double spread) {
    return mean + (2 * runtime().random() - 1) * spread;
}

} // namespace

void BossManager::init() {
    auto* boss = dynamic_cast<Boss*>(StorageObjects::getInstance().getAdditionalElementByClassName(Boss::NAME));
    if (!boss)
        return;
    const LevelsManager& levels = LevelsManager::getInstance();
    _boss = share(*boss);
    _locationNum = levels.getLocationNum();
    // The first countdown is the wait before the pursuer starts. When it runs out, `runBursts`
    // flips `mustMove` and draws the next time.
    _timeBoss = levels.getTimeToStartPursuer();
    setBossType();
    isHeroCathed = false;
    updateBossLayer();
    _bobStep = getValueByFps(bobStep);
}

void BossManager::initHero(Unit* unitByUser) {
    // The engine calls this on every update, so an unchanged hero is not shared anew. Null lets
    // the hero go.
    if (unitByUser != _unitByUser.get())
        _unitByUser = unitByUser ? share(*unitByUser) : nullptr;
}

void BossManager::update(double delta) {
    if (!_boss || (_unitByUser && _unitByUser->isDead))
        return;
    const LevelsManager& levels = LevelsManager::getInstance();
    // The sign is turned round: a speed difference of 6 gives -2 before the frame rate is applied,
    // so the pursuer falls back, and a negative difference brings it closer.
    const double drift = getValueByFps(-levels.getDiffSpeed() / driftDivisor);
    bob();
    // After the finish only the bobbing and a stronger drift remain. The limits below do not
    // apply, so the pursuer may leave the screen.
    if (levels.isLevelCompleted()) {
        _boss->x += drift * getFpsRatioByMaxFps() * finishDriftFactor;
        return;
    }
    restack();
    // Beyond either limit the drift stops in both directions, and a burst has to bring the pursuer
    // back.
    if (_boss->x > addons().left() - maxLag && _boss->x + _boss->pivotX > minNose && !isHeroCathed)
        _boss->x += drift;
    runBursts(delta);
    tilt();
    checkDistance();
    setSmokeChieldUp();
}

// Before a catch this only leaves a request, which `restack` carries out on the next update. After
// it the hero is raised at once.
void BossManager::updateBossLayer() {
    if (isHeroCathed && _unitByUser)
        bringToFront(*_unitByUser);
    else if (_boss)
        _boss->needBringToFront = true;
}

void BossManager::clear() {
    if (const auto boss = std::exchange(_boss, nullptr))
        boss->destroy(true);
    _isPlayedSoundBehind = false;
    _unitByUser.reset();
}

void BossManager::setBossType() {
    if (const Pursuer* pursuer = pursuerOf(_locationNum); pursuer && _boss->content)
        _boss->content->setCurrentFrame(pursuer->frame);
}

void BossManager::bob() {
    _bobPhase += _bobStep;
    // The height is worked out from the start coordinate each time, so it stays within 8 of it and
    // no error builds up.
    _boss->y = _boss->pStartCoord.y + std::sin(_bobPhase) * bobHeight;
    if (_boss->animLe)
        _boss->animLe->moveTo(_boss->position() + Boss::smokeOffset);
}

void BossManager::restack() {
    if (!_boss->needBringToFront)
        return;
    if (!isHeroCathed) {
        bringToFront(*_boss);
        _boss->needBringToFront = false;
    }
    // The hero is raised after the pursuer, which leaves the hero on top.
    if (_unitByUser)
        bringToFront(*_unitByUser);
}

void BossManager::runBursts(double delta) {
    // The update that finds the time used up only switches between burst and rest. The step is
    // read here too, so a new pursuer speed takes effect at the next switch.
    if (_timeBoss <= 0) {
        const LevelsManager& levels = LevelsManager::getInstance();
        _boss->mustMove = !_boss->mustMove;
        _timeBoss = _boss->mustMove ? randomAround(levels.getTimeMovePursuer(), burstSpread)
                                    : randomAround(levels.getTimeOutPursuer(), restSpread);
        _bossStep = getValueByFps(levels.getPursuerStep());
        return;
    }
    _timeBoss -= delta;
    if (_boss->mustMove && !isHeroCathed)
        _boss->x += _bossStep;
}

void BossManager::tilt() {
    if (!_needRotate)
        return;
    _boss->rotation += tiltStep;
    if (_boss->rotation >= fullTilt) {
        // Cleared before the event goes out, so that one catch is announced once.
        _needRotate = false;
        dispatchEventWith(GameEvents::BOSS_CATCH_HERO, false, holdSeconds);
    }
}

void BossManager::checkDistance() {
    // The counter comes last in the condition, so it stands still while there is no hero or the
    // hero is held. The gap is measured on every tenth update that counts.
    if (!_unitByUser || _unitByUser->isHolded || ++_tickCheckDist < distanceInterval)
        return;
    _tickCheckDist = 0;
    if (!_unitByUser->isUsers())
        return;

    const double gap = getHorizontalDistanceBetweenPoints(_boss->position(), _unitByUser->position());
    if (gap > rearmDistance)
        _isPlayedSoundBehind = false;
    // The flag is exchanged only when the gap is below the warning distance, so a larger gap
    // leaves the warning armed.
    if (gap < warningDistance && !std::exchange(_isPlayedSoundBehind, true))
        if (const Pursuer* pursuer = pursuerOf(_locationNum))
            playSound(pursuer->warning);
    if (gap < catchDistance)
        catchHero();
}

void BossManager::catchHero() {
    bringToFront(*_unitByUser);
    // Later checks of a caught hero end here, having only raised the hero again.
    if (std::exchange(isHeroCathed, true))
        return;
    _needRotate = true;
    // Each pursuer has its two frames side by side: the one in location 2 runs in frame 2 and
    // catches in frame 3.
    if (_boss->content)
        _boss->content->setCurrentFrame(_boss->content->currentFrame() + 1);
    if (const Pursuer* pursuer = pursuerOf(_locationNum))
        playSound(pursuer->catching);
}

void BossManager::setSmokeChieldUp() {
    Sprite* layer = _boss->parent();
    // Child indexes can be compared only between children of the same parent.
    if (!layer || !_boss->animLe || _boss->animLe->parent() != layer)
        return;
    if (const int index = layer->getChildIndex(*_boss); index >= layer->getChildIndex(*_boss->animLe))
        layer->setChildIndex(*_boss->animLe, index + 1);
}

} // namespace scurrabel
