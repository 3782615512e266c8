#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace scurrabel {

constexpr int bakedSampleRate = 44100;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * bakedSampleRate));
}
inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Sound in the making: interleaved samples at `bakedSampleRate`, 1 being full scale.
struct Audio {
    std::size_t channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
    double peak() const;
    /// The level in dB of the loudest stretch of this many seconds, weighted roughly as the ear does.
    double loudness(double seconds) const;
    Audio mono() const;

    void amplify(double gain);
    /// Adds `other`, which has as many channels, from this frame on, and grows to hold it.
    void mix(const Audio& other, std::size_t frame);
    /// Cuts the sound to this length and adds what rang on beyond it to the start, where a loop would play it.
    void wrap(std::size_t length);
    /// Drops the silence at both ends, and fades what is left out so that it ends without a click.
    void trim();
    /// Ducks smoothly round every peak above `ceiling`; in a loop the ducking carries across the ends.
    void limit(double ceiling, bool isLoop);
};

} // namespace scurrabel
