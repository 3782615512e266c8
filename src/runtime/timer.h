#pragma once

#include "runtime/owner.h"

#include <functional>

namespace scurrabel {

/// Calls an action at a steady interval, whether or not frames are running. It stops when it is destroyed, so it is
/// kept as a member of the object that the action works on.
class Timer {
public:
    Timer(double intervalMs, std::function<void()> action) : _interval(intervalMs), _action(std::move(action)) {}

    /// The first call comes one interval later. Starting a running timer changes nothing.
    void start();
    void stop() { _run.reset(); }
    bool running() const { return _run != nullptr; }

private:
    void schedule(double due);

    double _interval;
    std::function<void()> _action;
    std::unique_ptr<Owner> _run;
};

} // namespace scurrabel
