#include "runtime/timer.h"

#include "runtime/runtime.h"

namespace scurrabel {

void Timer::start() {
    if (running())
        return;
    _run = std::make_unique<Owner>();
    schedule(runtime().elapsed() + _interval);
}

void Timer::schedule(double due) {
    runtime().after(*_run, due - runtime().elapsed(), [this, due] {
        // A timer that has fallen behind drops the calls that it missed.
        const double now = runtime().elapsed();
        schedule(now - due > _interval ? now + _interval : due + _interval);
        _action();
    });
}

} // namespace scurrabel
