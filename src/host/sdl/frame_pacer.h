#pragma once

#include <optional>

namespace scurrabel {

/// Turns the irregular moments at which a host wakes into frames at a steady rate. Times are in milliseconds.
class FramePacer {
public:
    /// How many frames to run now; none at rate 0.
    int framesDue(double now, double frameRate);
    /// How long until the next frame; nothing while none is planned.
    std::optional<double> timeToNext(double now) const;

private:
    std::optional<double> _next;
};

} // namespace scurrabel
