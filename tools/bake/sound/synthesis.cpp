/*
 * Builds a sound effect from a recipe by synthesis and filtering. Each layer's strokes are
 * generated, coloured, enveloped, levelled and added to one mono mix, which then loses its deep
 * rumble and may be given a room. Sampled layers are first played by the studio and then read back
 * at varying speed. One random sequence runs through all the layers in order, so an extra or
 * missing roll changes everything random after it.
 */
#include "bake/sound/synthesis.h"

#include "bake/files.h"
#include "bake/sound/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace scurrabel {
namespace {

using Source = SoundLayer::Source;

constexpr double turn = 2 * std::numbers::pi;
// The last 8 milliseconds of a stroke run down to zero, so that it does not end in a click.
constexpr double releaseSeconds = 0.008;
/// Layers are brought to one loudness over this long, so that their gains say how they stand to each other.
constexpr double balanceSeconds = 0.05;
// Average number of times a second that a rough layer picks a new random detuning.
constexpr double roughnessHertz = 140;
// Factor per frame by which a crackle dies away: after 23 frames about half is left.
constexpr double crackleRing = 0.97;
// Share of the interval between strokes by which a scattered one may come early or late.
constexpr double scatteredTiming = 0.25;
// Spread over the repeats: of three strokes, the second is 3 decibels down and the third 6.
constexpr double scatteredFadeDecibels = -9;
constexpr double rumbleHertz = 35;
constexpr double formantResonance = 6;
// The length of this array also sets how many vowel filters run. The middle one is added with its
// polarity reversed.
constexpr std::array formantGains{1.0, -0.8, 0.35};

/// Even chances from -1 to 1, in the same order on every machine and in every bake.
class Dice {
public:
    double roll() { return static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max()) * 2 - 1; }

private:
    // Left at its default seed, whose sequence the C++ standard fixes.
    std::mt19937 _engine;
};

/// A sawtooth whose edge is rounded over two samples, which keeps it from aliasing.
double saw(double phase, double step) {
    // `step` is the phase gained per frame. With a step of 0.1, phase 0.95 gives an edge of 0.5
    // and so 0.9 - 0.25 = 0.65, while phase 0.05 gives -0.65: the jump is crossed gradually.
    phase -= std::floor(phase);
    const double edge = phase < step ? 1 - phase / step : phase > 1 - step ? 1 - (1 - phase) / step : 0;
    return 2 * phase - 1 + (phase < step ? edge : -edge) * edge;
}

double sampleAt(const Audio& recording, double frame) {
    // The frame must not be negative. Frame 2.25 takes three quarters of sample 2 and one quarter
    // of sample 3; beyond the last pair there is silence.
    const auto before = static_cast<std::size_t>(frame);
    if (before + 1 >= recording.samples.size())
        return 0;
    return std::lerp(recording.samples[before], recording.samples[before + 1], frame - std::floor(frame));
}

/// Replaces each sample with `change(sample, seconds, progress)`.
template <typename Change>
void shape(Audio& audio, Change change) {
    // Goes through the samples once and in order, which callers with filters or a running phase
    // depend on. Progress starts at 0 and stays just below 1. Time is right for mono only, as it
    // counts samples as frames.
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        const auto frame = static_cast<double>(i);
        const double progress = frame / static_cast<double>(audio.samples.size());
        audio.samples[i] = static_cast<float>(change(audio.samples[i], frame / bakedSampleRate, progress));
    }
}

Audio record(const SoundLayer& layer, const Studio& studio) {
    const std::string program = std::to_string(std::lround(layer.program));
    // A quarter note lasts one `step`: 0.125 seconds gives a tempo of 480.
    const std::string tempo = std::to_string(std::lround(60 / layer.step));
    // Beat accents are off so that equal notes sound equally loud, and controller 91 at zero turns
    // off the synthesiser's reverb, leaving the room to `synthesise`.
    const std::string heading =
        "X:1\nM:none\nL:1/4\nQ:1/4=" + tempo + "\nK:C\n%%MIDI nobeataccents\n%%MIDI control 91 0\n";
    const std::string body = layer.source == Source::Drum ? "%%MIDI channel 10\n%%MIDI drummap C " + program + "\nC"
                                                          : "%%MIDI program " + program + '\n' + layer.notes;
    return studio.perform(heading + body + '\n').mono();
}

Audio generate(const SoundLayer& layer, const Audio& recording, double transposition, Dice& dice) {
    Audio audio{1, std::vector<float>(framesIn(layer.length))};
    double phase = 0, ringing = 0, roughness = 0;
    shape(audio, [&](double, double seconds, double progress) {
        // A roll exceeds 1 - 2p with chance p, here 140 over the sample rate. In between, the last
        // detuning is held.
        if (dice.roll() > 1 - 2 * roughnessHertz / bakedSampleRate)
            roughness = layer.rough * dice.roll();
        const double vibrato = layer.vibrato.depth * std::sin(turn * layer.vibrato.hertz * seconds);
        // All detunings add up in semitones: a transposition of 7 and a bend of 5 make 12, which
        // doubles the speed.
        const double speed = std::exp2((transposition + layer.bend.at(progress) + vibrato + roughness) / 12);
        // Cycles per frame for a pitched layer. Without a pitch it is the plain speed, so a
        // recording advances one frame per frame when nothing detunes it.
        const double step = layer.pitch ? speed * layer.pitch.hertzAt(progress) / bakedSampleRate : speed;
        // Summed rather than computed from the time, so that a changing pitch never makes the wave
        // jump.
        phase += step;
        switch (layer.source) {
        case Source::Sine: return std::sin(turn * phase);
        case Source::Triangle: return std::asin(std::sin(turn * phase));
        // Two sawtooths half a turn apart leave -1 in the first half and 1 in the second, with
        // both edges rounded.
        case Source::Square: return saw(phase, step) - saw(phase + 0.5, step);
        case Source::Saw: return saw(phase, step);
        case Source::Noise: return dice.roll();
        case Source::Crackle:
            // Here the pitch is a rate of clicks: 50 hertz starts about 50 a second, at random
            // moments.
            ringing = dice.roll() > 1 - 2 * step ? dice.roll() : ringing * crackleRing;
            return ringing * dice.roll();
        case Source::Play:
        case Source::Drum: break;
        }
        return sampleAt(recording, phase);
    });
    return audio;
}

void overdrive(Audio& audio, double drive) {
    // The peak is brought to `drive` first, so the distortion does not depend on the incoming
    // level. The peak must not be zero.
    const double gain = drive / audio.peak();
    shape(audio, [gain](double sample, double, double) { return std::tanh(sample * gain); });
}

void colour(Audio& audio, const SoundLayer& layer) {
    // The filters carry state from sample to sample, so each stroke gets fresh ones.
    SweptFilter lowpass, band;
    std::array<SweptFilter, formantGains.size()> mouth;
    shape(audio, [&](double sample, double, double progress) {
        if (layer.lowpass)
            sample = lowpass.pass(sample, layer.lowpass.hertzAt(progress)).low;
        if (layer.band)
            sample = band.pass(sample, layer.band.hertzAt(progress), layer.q).band;
        if (!layer.vowel[0])
            return sample;
        double voice = 0;
        // The formants filter the same input side by side and are summed; `throat` shifts them
        // together, 1.1 turning 500 hertz into 550.
        for (std::size_t i = 0; i < mouth.size(); ++i) {
            const double hertz = layer.vowel[i].hertzAt(progress) * layer.throat;
            voice += formantGains[i] * mouth[i].pass(sample, hertz, formantResonance).band;
        }
        return voice;
    });
    if (layer.drive > 0 && audio.peak() > 0)
        overdrive(audio, layer.drive);
}

void envelop(Audio& audio, const SoundLayer& layer) {
    shape(audio, [&](double sample, double seconds, double progress) {
        // The smallest of attack, release and 1 wins, so a short stroke may never reach full
        // level.
        const double edges = std::min({seconds / layer.attack, (layer.length - seconds) / releaseSeconds, 1.0});
        // Runs from 0 to `depth` and back in each cycle, so the tremolo only lowers the level.
        const double dip = layer.tremolo.depth * (1 - std::cos(turn * layer.tremolo.hertz * seconds)) / 2;
        return sample * edges * (1 - dip) * layer.level.at(progress) * gainOf(-layer.fade * progress);
    });
}

void addLayer(Audio& mix, const SoundLayer& layer, const Studio& studio, Dice& dice) {
    const Audio recording = layer.isSampled() ? record(layer, studio) : Audio{};
    for (int count = 0; count < layer.repeat; ++count) {
        // The first stroke keeps its exact time, pitch and level; only repeats are scattered.
        const bool isScattered = layer.scatter > 0 && count > 0;
        Audio stroke = generate(layer, recording, isScattered ? layer.scatter * dice.roll() : 0, dice);
        colour(stroke, layer);
        envelop(stroke, layer);
        if (stroke.peak() == 0)
            throw BakeError("the layer is silent");
        const double fade = isScattered ? scatteredFadeDecibels * count / layer.repeat : 0;
        // A stroke measured at -20 with a gain of -6 is raised by 14 decibels.
        stroke.amplify(gainOf(layer.gain + fade - stroke.loudness(balanceSeconds)));
        // With strokes every 0.1 seconds, a roll of 0.4 puts stroke 2 at place 2.1, 0.21 seconds
        // after the layer's start.
        const double place = count + (isScattered ? scatteredTiming * dice.roll() : 0);
        mix.mix(stroke, framesIn(layer.at + place * layer.every));
    }
}

} // namespace

Audio synthesise(const SoundRecipe& recipe, const Studio& studio) {
    Audio mix;
    // New for each recipe, so a sound does not depend on what was baked before it.
    Dice dice;
    for (const SoundLayer& layer : recipe.layers) {
        try {
            addLayer(mix, layer, studio, dice);
        } catch (const BakeError& error) {
            throw BakeError("line " + std::to_string(layer.line) + ": " + error.what());
        }
    }
    SweptFilter rumble;
    // Done before the room, so that the deep rumble does not feed the echo.
    shape(mix, [&](double sample, double, double) { return rumble.pass(sample, rumbleHertz).high; });
    return recipe.room > 0 ? studio.reverberate(mix, recipe.room) : mix;
}

} // namespace scurrabel
