#include "framework/frame_delays.h"

namespace scurrabel {

void FrameDelays::add(const Owner& owner, int frames, std::function<void()> action) {
    _delays.add(std::make_shared<Delay>(Delay{&owner, _frame + std::max(frames, 1), std::move(action)}));
}

void FrameDelays::enterFrame() {
    ++_frame;
    for (const auto& delay : _delays.walk()) {
        if (delay->owner && delay->dueFrame > _frame)
            continue;
        _delays.remove(*delay);
        delay->owner.run(delay->action);
    }
}

} // namespace scurrabel
