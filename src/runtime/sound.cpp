/*
 * Starts clips as channels, registers them with the runtime and notices in poll when one has
 * ended. A channel without a voice is a stopped one.
 */
#include "runtime/sound.h"

#include "runtime/runtime.h"

namespace scurrabel {

SoundChannel::SoundChannel(std::unique_ptr<Voice> voice, SoundTransform transform)
    : _voice(std::move(voice)), _transform(transform) {}

void SoundChannel::setTransform(SoundTransform transform) {
    _transform = transform;
    if (_voice)
        _voice->setTransform(transform);
}

void SoundChannel::stop() {
    // The position must be read before the voice goes. A second stop keeps the same value.
    _stoppedAt = position();
    _voice.reset();
}

bool SoundChannel::poll() {
    if (_voice && _voice->finished()) {
        // Stopping first means that the next poll cannot announce the end again.
        stop();
        dispatchEventWith(SOUND_COMPLETE);
    }
    return _voice != nullptr;
}

std::shared_ptr<SoundChannel> Sound::play(double start, int loops, SoundTransform transform) const {
    auto voice = _clip->play(start, loops, transform);
    if (!voice)
        return nullptr;
    auto channel = make<SoundChannel>(std::move(voice), transform);
    runtime()._channels.add(channel);
    return channel;
}

} // namespace scurrabel
