#include "host/sdl/frame_pacer.h"

#include <algorithm>

namespace scurrabel {
namespace {

/// Timers wake to the millisecond, so a frame may run this much early.
constexpr double earliness = 1;
/// In frames. Catching up only from here on keeps a display that runs at almost our rate from being given no frame
/// and two frames in turn.
constexpr double toleratedLag = 1.5;
/// After a longer stall the game goes on from where it was, and does not race ahead.
constexpr int mostFramesAtOnce = 4;

} // namespace

int FramePacer::framesDue(double now, double frameRate) {
    if (!(frameRate > 0)) {
        _next.reset();
        return 0;
    }
    const double period = 1000 / frameRate;
    double next = _next.value_or(now);
    if (now - next > (mostFramesAtOnce + toleratedLag) * period)
        next = now;
    int frames = 0;
    if (now >= next - earliness) {
        const double lag = (now - next) / period;
        frames = lag < toleratedLag ? 1 : std::min(1 + static_cast<int>(lag), mostFramesAtOnce);
    }
    _next = next + frames * period;
    return frames;
}

std::optional<double> FramePacer::timeToNext(double now) const {
    return _next ? std::optional(std::max(*_next - now, 0.0)) : std::nullopt;
}

} // namespace scurrabel
