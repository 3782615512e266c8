#pragma once

namespace scurrabel {

/// The effects of a level, each with its number in the sound library.
enum class Sfx {
    Banana = 1,
    Carrot = 2,
    Apple = 3,
    Spring = 5,
    Drop = 7,
    Jump = 8,
    BoarGrunt = 9,
    BoarSnort = 10,
    Strike = 11,
    Bonus = 12,
    KnockOut = 13,
    Rope = 16,
    ModeEnd = 17,
    Smash = 18,
    Splash = 19,
    SharkWarning = 20,
    SharkCatch = 21,
    GhostCatch = 22,
    GhostWarning = 23,
    TrolleyJump = 24,
    FirstHeartbeat = 25,
    SecondHeartbeat = 26,
    LastHeartbeat = 27,
    Fly = 28,
    GorillaCatch = 29,
    GorillaWarning = 30,
    FlyUp = 31,
    FlyDown = 32,
    TrolleyDrop = 33,
    Box = 34,
    Bush = 35
};

/// Plays on a channel of its own, so effects overlap.
void playSound(Sfx effect);

} // namespace scurrabel
