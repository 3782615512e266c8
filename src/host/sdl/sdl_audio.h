#pragma once

#include "runtime/audio.h"

#include <array>
#include <deque>
#include <future>

namespace scurrabel {

/// Sound through SDL's mixer; without a sound device it plays into nothing. It must outlive its clips and voices.
class SdlAudio : public Audio {
public:
    /// Clips are decoded one after another: on a thread with `std::launch::async`, else one in each `update`.
    explicit SdlAudio(std::launch decoding);
    ~SdlAudio() override;

    std::shared_ptr<AudioClip> load(const std::string& name, std::string bytes) override;

    /// Goes on with decoding, and starts the voices that waited for it. Call it every frame.
    void update();
    /// Spares the mixer its work while nothing is to be heard; the voices go on from where they were.
    static void setPaused(bool paused);
    bool isDecoding() const { return _decoder.valid() || !_undecoded.empty(); }

private:
    class Clip;
    class MixerVoice;

    std::launch _decoding;
    std::deque<std::shared_ptr<Clip>> _undecoded;
    std::future<void> _decoder;
    /// By mixer channel.
    std::array<MixerVoice*, 32> _voices{};
};

} // namespace scurrabel
