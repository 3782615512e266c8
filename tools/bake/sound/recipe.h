#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

/// A value that moves through evenly spaced points in the course of a layer.
struct Sweep {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }
    /// The value at `progress`, 0 to 1, on straight lines between the points.
    double at(double progress) const;
    /// The same for frequencies, which move by equal musical intervals.
    double hertzAt(double progress) const;
};

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

/// One line of a recipe: a source, and what is done to it. docs/sound.md explains the settings.
struct SoundLayer {
    enum class Source { Sine, Triangle, Square, Saw, Noise, Crackle, Play, Drum };

    int line = 0;
    Source source = Source::Sine;
    /// For `Play`, in ABC notation.
    std::string notes;
    /// The General MIDI program for `Play`, the key for `Drum`.
    double program = 0;
    double step = 0.25;

    double at = 0, length = 0, gain = 0;
    double repeat = 1, every = 0, scatter = 0;

    Sweep pitch, bend{{0}};
    Wobble vibrato;
    double rough = 0;

    Sweep lowpass, band;
    double q = 1;
    /// The three resonances of a mouth, in hertz.
    std::array<Sweep, 3> vowel;
    double throat = 1, drive = 0;

    Sweep level{{1}};
    Wobble tremolo;
    double attack = 0.002, fade = 0;

    bool isSampled() const { return source == Source::Play || source == Source::Drum; }
};

struct SoundRecipe {
    std::string name;
    /// Its lines without comments: all that the sound depends on.
    std::string text;
    double loudness = -20;
    double room = 0;
    std::vector<SoundLayer> layers;
};

/// The recipes of one .sfx file. Throws `BakeError` with the line and the reason.
std::vector<SoundRecipe> parseSoundRecipes(std::string_view text);

} // namespace scurrabel
