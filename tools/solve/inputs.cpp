/*
 * Turns inputs into the driver's script of waits, keys and touches. `keyOf` decides whether an
 * action is a key; those without one become a touch at `touchPoint`. The inputs must be in the
 * order of their frames, since `scriptOf` writes only the gap from one to the next.
 */
#include "solve/inputs.h"

#include "display/input_events.h"
#include "runtime/text.h"

#include <algorithm>

namespace scurrabel {

std::optional<int> keyOf(Action action) {
    switch (action) {
    case Action::Drop: return KeyboardEvent::DOWN;
    case Action::Strike: return '1';
    case Action::Boar: return '2';
    case Action::Fly: return '3';
    case Action::Press:
    case Action::Lift: break;
    }
    return std::nullopt;
}

std::string scriptOf(const Inputs& inputs, int lastFrame) {
    std::string script;
    int now = 0;
    // Inputs at 10 and 25 with a `lastFrame` of 40 give waits of 10, 15 and 15 frames.
    const auto waitUntil = [&](int frame) {
        if (frame > now)
            script += concat("frames ", frame - now, "\n");
        now = frame;
    };
    for (const auto [frame, action] : inputs) {
        waitUntil(frame);
        if (const std::optional<int> key = keyOf(action))
            script += concat("key down ", *key, "\nkey up ", *key, "\n");
        else
            script +=
                join(" ", "touch", action == Action::Press ? "began" : "ended", touchPoint.x, touchPoint.y) + "\n";
    }
    waitUntil(lastFrame);
    return script;
}

int countPresses(const Inputs& inputs) {
    return static_cast<int>(
        std::count_if(inputs.begin(), inputs.end(), [](const Input& input) { return input.action != Action::Lift; }));
}

} // namespace scurrabel
