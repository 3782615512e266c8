#pragma once

#include "runtime/audio.h"
#include "runtime/event_dispatcher.h"

namespace scurrabel {

/// A sound that is playing. It goes on until it ends or is stopped, whether or not anyone holds it.
class SoundChannel : public EventDispatcher {
public:
    /// The sound has played to its end; a stopped channel never announces it.
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::unique_ptr<Voice> voice, SoundTransform transform);

    SoundTransform transform() const { return _transform; }
    void setTransform(SoundTransform transform);
    /// Milliseconds from the sound's beginning; it stands still once the channel has stopped.
    double position() const { return _voice ? _voice->position() : _stoppedAt; }
    void stop();

private:
    friend class Runtime;
    /// Announces the completion when it has come, and tells whether the channel still plays.
    bool poll();

    std::unique_ptr<Voice> _voice;
    SoundTransform _transform;
    double _stoppedAt = 0;
};

class Sound {
public:
    Sound(std::string className, std::shared_ptr<AudioClip> clip)
        : _className(std::move(className)), _clip(std::move(clip)) {}

    const std::string& className() const { return _className; }
    /// Plays from `start` milliseconds, `loops` times over (0 is once). Null when the host has no channel to give.
    std::shared_ptr<SoundChannel> play(double start = 0, int loops = 0, SoundTransform transform = {}) const;

private:
    std::string _className;
    std::shared_ptr<AudioClip> _clip;
};

} // namespace scurrabel
