#pragma once

#include "runtime/audio.h"

#include <vector>

namespace scurrabel {

/// Plays nothing, but each voice lasts as long by the simulated clock as its file says.
class SimulatedAudio : public Audio {
public:
    struct Playing {
        std::string name;
        double start = 0;
        int loops = 0;
        SoundTransform transform;
        /// False once the voice has been stopped or its end has been noticed.
        bool sounding = true;
    };

    explicit SimulatedAudio(const double& clock) : _clock(clock) {}

    std::shared_ptr<AudioClip> load(const std::string& name, std::string bytes) override;

    /// Every voice that was started, oldest first. A long run clears it now and then.
    std::vector<std::shared_ptr<Playing>> played;

private:
    const double& _clock;
};

/// The least that `SimulatedAudio` takes for an Ogg Vorbis file of that length.
std::string simulatedSoundFile(double milliseconds);

} // namespace scurrabel
