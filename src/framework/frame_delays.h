#pragma once

#include "runtime/live_list.h"
#include "runtime/owner.h"

#include <functional>

namespace scurrabel {

/// Actions that wait for a number of frames. Those that end on one frame run in the order of their requests.
class FrameDelays {
public:
    /// A count below 1 is 1.
    void add(const Owner& owner, int frames, std::function<void()> action);
    void enterFrame();

private:
    struct Delay {
        OwnerRef owner;
        long dueFrame;
        std::function<void()> action;
    };

    LiveList<std::shared_ptr<Delay>> _delays;
    long _frame = 0;
};

} // namespace scurrabel
