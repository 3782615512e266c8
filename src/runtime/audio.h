#pragma once

#include <memory>
#include <string>

namespace scurrabel {

struct SoundTransform {
    /// From 0 to 1.
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// One playing of a clip; it falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void setTransform(SoundTransform transform) = 0;
    /// Milliseconds from the clip's beginning.
    virtual double position() const = 0;
    virtual bool finished() const = 0;
};

class AudioClip {
public:
    virtual ~AudioClip() = default;
    /// Plays from `start` milliseconds to the end, `loops` times over (0 is once). Null when no voice is free.
    virtual std::unique_ptr<Voice> play(double start, int loops, SoundTransform transform) = 0;
};

/// The host's sound output.
class Audio {
public:
    virtual ~Audio() = default;
    /// Returns at once: a voice of a clip that is still being decoded starts when it can. Null for bytes that are
    /// not an Ogg Vorbis file.
    virtual std::shared_ptr<AudioClip> load(const std::string& name, std::string bytes) = 0;
};

} // namespace scurrabel
