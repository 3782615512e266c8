#pragma once

#include "runtime/event_dispatcher.h"

namespace scurrabel {

class Boss;
class Unit;

/// Moves the pursuer: it advances in bursts, falls back while the level is fast, and gains while that is slow. A catch
/// is announced as `GameEvents::BOSS_CATCH_HERO`, with the seconds for which the units are to be held, a `double`.
class BossManager : public EventDispatcher {
public:
    /// Takes the level's pursuer in hand.
    void init();
    /// The unit to chase.
    void initHero(Unit* unitByUser);
    void update(double delta);
    /// Keeps the pursuer above the level, and the hero above the pursuer.
    void updateBossLayer();
    void clear();

    bool isHeroCathed = false;

private:
    void setBossType();
    void bob();
    void restack();
    void runBursts(double delta);
    void tilt();
    void checkDistance();
    void catchHero();
    void setSmokeChieldUp();

    std::shared_ptr<Boss> _boss;
    std::shared_ptr<Unit> _unitByUser;
    int _locationNum = 0;
    /// Seconds left of the present burst or rest.
    double _timeBoss = 0;
    double _bossStep = 0;
    double _bobPhase = 0;
    double _bobStep = 0;
    int _tickCheckDist = 0;
    /// It tilts over the hero that it has caught.
    bool _needRotate = false;
    /// The warning has sounded, and will not again until the pursuer has fallen well back.
    bool _isPlayedSoundBehind = false;
};

} // namespace scurrabel
