/*
 * Plays Ogg clips through SDL_mixer, with one mixer channel for each slot of `_voices`. `load`
 * only queues a clip; `update` has to be called again and again to decode the queue and to start
 * voices that had to wait. A voice enters itself in its slot for as long as it lives, so the slots
 * tell both which channels are free and whom `update` has to start.
 */
#include "host/sdl/sdl_audio.h"

#include "host/handle.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace scurrabel {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
/// Two channels of 16 bits.
constexpr Uint32 frameBytes = 4;

using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

bool openMixer() {
    // The last argument allows the device no other format: SDL converts where it must, and the
    // reckoning with `frameBytes` holds.
    return Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0;
}

} // namespace

class SdlAudio::Clip : public AudioClip, public std::enable_shared_from_this<Clip> {
public:
    Clip(SdlAudio& audio, std::string file) : _audio(audio), _file(std::move(file)) {}

    std::unique_ptr<Voice> play(double start, int loops, SoundTransform transform) override;

    void decode() {
        // Moved into a local, the encoded bytes are freed as soon as they are decoded. Data that
        // cannot be decoded leaves `samples` null, and a voice of such a clip has nothing to play.
        const std::string file = std::move(_file);
        samples.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    }

    Chunk samples;

private:
    SdlAudio& _audio;
    std::string _file;
};

class SdlAudio::MixerVoice : public Voice {
public:
    MixerVoice(SdlAudio& audio, int channel, std::shared_ptr<Clip> clip, double start, int loops,
               SoundTransform transform)
        : _audio(audio), _channel(channel), _clip(std::move(clip)), _start(std::max(start, 0.0)), _loops(loops),
          _transform(transform) {
        _audio._voices[channel] = this;
        startIfWaiting();
    }
    // Empties the slot, so that the next `play` can take this channel.
    ~MixerVoice() override { _audio._voices[_channel] = nullptr; }

    void startIfWaiting() {
        // The mixer is locked while it decodes, so that touching it then would stall the frame.
        if (_startedAt || _audio.isDecoding())
            return;
        // Set before the tests below, so that a voice with no samples, or with a start past their
        // end, counts as started and `finished` tells true instead of false for ever.
        _startedAt = SDL_GetTicks64();
        const Mix_Chunk* samples = _clip->samples.get();
        // Rounded down to whole frames before it becomes bytes, else the offset could fall between
        // the two channels. 10.5 ms are 463.05 frames, so 463 frames or 1852 bytes are skipped.
        const double skipped = std::floor(_start * sampleRate / 1000) * frameBytes;
        if (!samples || skipped >= samples->alen)
            return;
        const auto offset = static_cast<Uint32>(skipped);
        _stretch.reset(Mix_QuickLoad_RAW(samples->abuf + offset, samples->alen - offset));
        // Done before playing, so that the sound does not begin with the volume that an earlier
        // voice left on the channel.
        setTransform(_transform);
        // The mixer counts the repeats after the first pass: 3 loops become 2, while 0 and 1
        // become 0. It must not get -1, which means without end.
        Mix_PlayChannel(_channel, _stretch.get(), std::max(_loops - 1, 0));
    }

    void setTransform(SoundTransform transform) override {
        _transform = transform;
        if (!_stretch)
            return;
        const auto level = [](double share, int full) {
            return static_cast<Uint8>(std::lround(std::clamp(share, 0.0, 1.0) * full));
        };
        Mix_Volume(_channel, level(transform.volume, MIX_MAX_VOLUME));
        // Panning only turns one side down: 0 leaves both at 255, and 0.5 gives 128 on the left
        // and, after clamping, 255 on the right.
        Mix_SetPanning(_channel, level(1 - transform.pan, 255), level(1 + transform.pan, 255));
    }

    double position() const override {
        if (!_stretch)
            return _start;
        // Never zero, as `startIfWaiting` makes no empty stretch. 352,800 bytes are 2000 ms: 4500
        // ms after the start a looping voice is 500 ms past its start position, a single one stays
        // at 2000 past it.
        const double length = 1000.0 * _stretch->alen / frameBytes / sampleRate;
        const auto played = static_cast<double>(SDL_GetTicks64() - _startedAt.value_or(0));
        return _start + (_loops > 1 ? std::fmod(played, length) : std::min(played, length));
    }

    // A voice that still waits for the decoder is not finished, though its channel is silent.
    bool finished() const override { return _startedAt && (!_stretch || Mix_Playing(_channel) == 0); }

private:
    SdlAudio& _audio;
    int _channel;
    // `_stretch` points into this clip's samples without copying them. The clip is therefore held
    // here, and declared above `_stretch` so that it is released after it.
    std::shared_ptr<Clip> _clip;
    double _start;
    int _loops;
    SoundTransform _transform;
    std::optional<Uint64> _startedAt;
    /// The clip's samples from the start position on. Freeing it halts the channel.
    Chunk _stretch;
};

std::unique_ptr<Voice> SdlAudio::Clip::play(double start, int loops, SoundTransform transform) {
    const auto free = std::find(_audio._voices.begin(), _audio._voices.end(), nullptr);
    // With every channel taken there is no voice, and the caller gets null.
    if (free == _audio._voices.end())
        return nullptr;
    const int channel = static_cast<int>(free - _audio._voices.begin());
    return std::make_unique<MixerVoice>(_audio, channel, shared_from_this(), start, loops, transform);
}

SdlAudio::SdlAudio(std::launch decoding) : _decoding(decoding) {
    if (!openMixer()) {
        // SDL picks its driver when the audio subsystem starts, so that is shut down before the
        // choice is forced. With the dummy driver the mixer runs on without a sound device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openMixer();
    }
    Mix_AllocateChannels(static_cast<int>(_voices.size()));
}

SdlAudio::~SdlAudio() {
    // Letting go of a future from `std::async` waits for its task, so no clip is being decoded
    // when the mixer closes.
    _decoder = {};
    _undecoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudio::load(const std::string& /*name*/, std::string bytes) {
    if (!bytes.starts_with("OggS"))
        return nullptr;
    // The queue owns the clip too, so it lives until it is decoded even if the caller drops it.
    return _undecoded.emplace_back(std::make_shared<Clip>(*this, std::move(bytes)));
}

void SdlAudio::setPaused(bool paused) {
    constexpr int everyChannel = -1;
    paused ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel);
}

void SdlAudio::update() {
    // Looks without waiting. `get` passes on what the decoder threw and leaves the future invalid,
    // which lets the next batch begin below.
    if (_decoder.valid() && _decoder.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        _decoder.get();
    if (!_decoder.valid() && !_undecoded.empty()) {
        // Asynchronously, the whole queue goes to one task, and clips loaded meanwhile wait for
        // the next. Otherwise each update decodes one clip on this thread.
        if (_decoding == std::launch::async) {
            _decoder = std::async(_decoding, [clips = std::exchange(_undecoded, {})] {
                for (const auto& clip : clips)
                    clip->decode();
            });
        } else {
            _undecoded.front()->decode();
            _undecoded.pop_front();
        }
    }
    for (MixerVoice* voice : _voices)
        if (voice)
            voice->startIfWaiting();
}

} // namespace scurrabel
