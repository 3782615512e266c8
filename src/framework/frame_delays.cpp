/*
 * Counts the waiting actions down once per frame and runs those whose count has ended.
 */
#include "framework/frame_delays.h"

#include "display/native_stage.h"

namespace scurrabel {

void FrameDelays::add(const Owner& owner, int frames, std::function<void()> action) {
    _delays.add(std::make_shared<Delay>(Delay{&owner, nativeStage().frame(), std::max(frames, 1), std::move(action)}));
}

void FrameDelays::enterFrame() {
    const long frame = nativeStage().frame();
    for (const auto& delay : _delays.walk()) {
        // An action asked for in frame 10 with a count of 2 has 1 left after frame 11 and runs in
        // frame 12.
        if (delay->owner && (delay->askedInFrame == frame || --delay->framesLeft > 0))
            continue;
        _delays.remove(*delay);
        delay->owner.run(delay->action);
    }
}

} // namespace scurrabel
