#pragma once

#include "runtime/owner.h"
#include "runtime/program.h"

namespace scurrabel {

/// The world's frame clock: every display frame is one `TICK_TIMER` of a fixed length, so a slow device plays slower
/// and takes no bigger steps.
class GlobalTimer : public Owner {
public:
    static GlobalTimer& getInstance() { return Program::singleton<GlobalTimer>(); }

    /// Takes the tick's length from the present frame rate.
    void startTimer();
    void stopTimer();

    bool isPaused = false;

private:
    friend class Program;
    GlobalTimer() = default;
};

} // namespace scurrabel
