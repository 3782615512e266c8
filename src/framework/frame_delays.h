#pragma once

#include "runtime/live_list.h"
#include "runtime/owner.h"

#include <functional>

namespace scurrabel {

/// Actions that wait for a number of frames. Those that end on one frame run in the order of their requests.
class FrameDelays {
public:
    /// A count below 1 is 1. The native frame in which the action is asked for is not one of its frames, even when
    /// it is asked for before this frame's `enterFrame`, as from a tween's completion.
    void add(const Owner& owner, int frames, std::function<void()> action);
    void enterFrame();

private:
    struct Delay {
        OwnerRef owner;
        long askedInFrame;
        int framesLeft;
        std::function<void()> action;
    };

    LiveList<std::shared_ptr<Delay>> _delays;
};

} // namespace scurrabel
