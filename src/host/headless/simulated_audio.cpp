/*
 * Replaces sound by timekeeping: loading takes only the length from the file, playing adds a
 * record to `played`, and the voice works out its position and end from the simulated clock. Voice
 * and list share the record, so it can still be read when the voice is gone. `simulatedSoundFile`
 * builds input that `load` turns back into the same length, to the nearest sample.
 */
#include "host/headless/simulated_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scurrabel {
namespace {

// An Ogg page begins with this mark and holds, a little further on, the number of samples up to its end.
constexpr std::string_view pageMark = "OggS";
constexpr std::size_t sampleCountAt = 6;
constexpr std::size_t sampleCountSize = 4;
constexpr double samplesPerMillisecond = 44.1;

class SimulatedVoice : public Voice {
public:
    // The members are initialised in the order of their declaration, so the start is read from the
    // record before the record is moved away. At least one millisecond remains when the start lies
    // at or past the end, which keeps `fmod` from a zero divisor.
    SimulatedVoice(const double& clock, double clipLength, std::shared_ptr<SimulatedAudio::Playing> record)
        : _clock(clock), _startedAt(clock), _length(std::max(clipLength - record->start, 1.0)),
          _record(std::move(record)) {}
    ~SimulatedVoice() override { _record->sounding = false; }

    void setTransform(SoundTransform transform) override { _record->transform = transform; }
    // Each repeat begins at the start position again. A clip of 1000 ms played from 200 with 2
    // loops has a length of 800: after 900 ms it stands at 300, and from 1600 ms on it is finished
    // and stays at 1000.
    double position() const override {
        return _record->start + (finished() ? _length : std::fmod(_clock - _startedAt, _length));
    }
    // A loop count of 0 or less plays once.
    bool finished() const override { return _clock - _startedAt >= _length * std::max(_record->loops, 1); }

private:
    const double& _clock;
    double _startedAt;
    double _length;
    std::shared_ptr<SimulatedAudio::Playing> _record;
};

class SimulatedClip : public AudioClip {
public:
    SimulatedClip(SimulatedAudio& audio, const double& clock, std::string name, double length)
        : _audio(audio), _clock(clock), _name(std::move(name)), _length(length) {}

    std::unique_ptr<Voice> play(double start, int loops, SoundTransform transform) override {
        _audio.played.push_back(
            std::make_shared<SimulatedAudio::Playing>(SimulatedAudio::Playing{_name, start, loops, transform}));
        return std::make_unique<SimulatedVoice>(_clock, _length, _audio.played.back());
    }

private:
    SimulatedAudio& _audio;
    const double& _clock;
    std::string _name;
    double _length;
};

} // namespace

std::shared_ptr<AudioClip> SimulatedAudio::load(const std::string& name, std::string bytes) {
    // The last page's count covers the whole file. Without any mark this is `npos`, but then the
    // first test below already fails and the sum is not reached.
    const std::size_t lastPage = bytes.rfind(pageMark);
    if (!bytes.starts_with(pageMark) || bytes.size() < lastPage + sampleCountAt + sampleCountSize)
        return nullptr;
    std::uint32_t samples = 0;
    // The lowest byte comes first in the file, so the loop runs from the last one down: 0x44,
    // 0xAC, 0, 0 become 0xAC44, which is 44,100 samples or 1000 ms.
    for (std::size_t byte = sampleCountSize; byte-- > 0;)
        samples = samples << 8 | static_cast<unsigned char>(bytes[lastPage + sampleCountAt + byte]);
    return std::make_shared<SimulatedClip>(*this, _clock, name, samples / samplesPerMillisecond);
}

std::string simulatedSoundFile(double milliseconds) {
    std::string file(pageMark);
    // Fills the two bytes between the mark and the count with zeros.
    file.resize(sampleCountAt);
    const long samples = std::lround(milliseconds * samplesPerMillisecond);
    for (std::size_t byte = 0; byte < sampleCountSize; ++byte)
        file += static_cast<char>(samples >> (8 * byte));
    return file;
}

} // namespace scurrabel
