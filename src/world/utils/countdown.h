#pragma once

#include <optional>

namespace scurrabel {

/// One tick of a timer in seconds. The tick that finds it at zero or below unsets it, and is the only one to get true.
inline bool hasRunOut(std::optional<double>& timer, double delta) {
    if (!timer)
        return false;
    if (*timer > 0) {
        *timer -= delta;
        return false;
    }
    timer.reset();
    return true;
}

} // namespace scurrabel
