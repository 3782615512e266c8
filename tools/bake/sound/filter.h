#pragma once

#include "bake/sound/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scurrabel {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class SweptFilter {
public:
    struct Output {
        double low, band, high;
    };
    /// The resonance at which the low and high outputs have no bump.
    static constexpr double flat = 1 / std::numbers::sqrt2;

    Output pass(double input, double hertz, double resonance = flat) {
        const double tuning = std::tan(std::numbers::pi * std::clamp(hertz / bakedSampleRate, 0.0, 0.49));
        const double damping = 1 / resonance;
        const double high = (input - (damping + tuning) * _band - _low) / (1 + tuning * (tuning + damping));
        const double band = _band + tuning * high;
        const double low = _low + tuning * band;
        _band = band + tuning * high;
        _low = low + tuning * band;
        return {low, band * damping, high};
    }

private:
    double _band = 0;
    double _low = 0;
};

} // namespace scurrabel
