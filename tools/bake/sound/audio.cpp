/*
 * Measures and reshapes interleaved samples in place. Levels are read first and gains applied
 * after, so a caller wraps or trims, then amplifies to a loudness, and limits last, because
 * amplifying could lift peaks over the ceiling again. Cuts and gains work on whole frames, which
 * keeps the channels aligned.
 */
#include "bake/sound/audio.h"

#include "bake/sound/filter.h"

#include <algorithm>
#include <numeric>

namespace scurrabel {
namespace {

// The ear, and a phone's speaker even more, makes little of the bass and much of the treble.
constexpr double earBassHertz = 100;
constexpr double earTrebleHertz = 1500;
constexpr double earTrebleBoost = 0.6;

constexpr double silenceDecibels = -48;
constexpr double trimFadeSeconds = 0.01;
constexpr double limiterAttackSeconds = 0.003;
constexpr double limiterReleaseSeconds = 0.06;

} // namespace

double Audio::peak() const {
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

// A sound shorter than the window is still divided by the whole window: a steady 0.1 s judged over
// 0.2 s reads about 3 dB lower. Silence gives minus infinity, so callers must rule it out before
// they derive a gain.
double Audio::loudness(double seconds) const {
    std::vector<double> energy(frames());
    for (std::size_t channel = 0; channel < channels; ++channel) {
        SweptFilter bass, treble;
        for (std::size_t frame = 0; frame < energy.size(); ++frame) {
            double heard = bass.pass(samples[frame * channels + channel], earBassHertz).high;
            // Well above 1500 Hz the low output fades away and the sample grows to 1.6 times its
            // size, about 4 dB.
            heard += earTrebleBoost * (heard - treble.pass(heard, earTrebleHertz).low);
            energy[frame] += heard * heard;
        }
    }
    // With running sums, a window's energy is one subtraction: for a window of 3 ending at frame
    // 5, entry 5 minus entry 2 leaves frames 3, 4 and 5.
    std::partial_sum(energy.begin(), energy.end(), energy.begin());
    const std::size_t window = framesIn(seconds);
    double most = 0;
    for (std::size_t end = 0; end < energy.size(); ++end)
        most = std::max(most, energy[end] - (end < window ? 0 : energy[end - window]));
    return 10 * std::log10(most / static_cast<double>(window * channels));
}

Audio Audio::mono() const {
    Audio sum{1, std::vector<float>(frames())};
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum.samples[i / channels] += samples[i] / static_cast<float>(channels);
    return sum;
}

void Audio::amplify(double gain) {
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

void Audio::mix(const Audio& other, std::size_t frame) {
    const std::size_t start = frame * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i];
}

void Audio::wrap(std::size_t length) {
    const std::size_t size = length * channels;
    // The remainder lets a long tail go round more than once: with a length of 100, frame 250
    // lands on 50. The length must not be zero if there are samples.
    for (std::size_t i = size; i < samples.size(); ++i)
        samples[i % size] += samples[i];
    samples.resize(size);
}

void Audio::trim() {
    const double silence = peak() * gainOf(silenceDecibels);
    const auto sounds = [silence](float sample) { return std::abs(sample) > silence; };
    const std::size_t last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), sounds);
    // Both cuts fall on whole frames, or left and right would swap: in stereo, a first loud sample
    // at 7 cuts at 6.
    samples.resize(last / channels * channels);
    const std::size_t first = std::find_if(samples.begin(), samples.end(), sounds) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(first / channels * channels));

    const std::size_t fade = std::min(framesIn(trimFadeSeconds) * channels, samples.size());
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Audio::limit(double ceiling, bool isLoop) {
    const std::size_t count = frames();
    std::vector<double> cuts(count);
    // A cut is the share to take away: a sample of 0.8 under a ceiling of 0.4 needs 0.5. The
    // channels of a frame share the largest cut, so the stereo balance holds.
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > ceiling)
            cuts[i / channels] = std::max(cuts[i / channels], 1 - ceiling / std::abs(samples[i]));

    const auto spread = [isLoop](auto begin, auto end, double seconds) {
        const double kept = std::exp(-1 / (seconds * bakedSampleRate));
        double cut = 0;
        // The second lap of a loop starts with the cut left over from the end, which carries the
        // ducking over the seam.
        for (int lap = 0; lap < (isLoop ? 2 : 1); ++lap)
            for (auto at = begin; at != end; ++at)
                *at = cut = std::max(*at, cut * kept);
    };
    // Forwards the cuts die away after a peak, and backwards they build up before it. Neither pass
    // lowers a cut, so peaks stay under the ceiling.
    spread(cuts.begin(), cuts.end(), limiterReleaseSeconds);
    spread(cuts.rbegin(), cuts.rend(), limiterAttackSeconds);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(1 - cuts[i / channels]);
}

} // namespace scurrabel
