#pragma once

#include "runtime/program.h"
#include "runtime/sound.h"

#include <optional>

namespace scurrabel {

/// Plays sound effects on named channels. While they are switched off they play silently.
class ZelkinGameFrameworkSound : public Owner {
public:
    static ZelkinGameFrameworkSound& instance() { return Program::singleton<ZelkinGameFrameworkSound>(); }

    /// Tells whether a channel was started. A named channel holds one sound at a time: while it is busy, a request only
    /// changes its pan and volume, unless the loop flag differs. The position is in milliseconds.
    bool play(const std::optional<Sound>& sound, std::string_view channelName = {}, double pan = 0, double volume = 1,
              bool loop = false, double position = 0);
    void stop(std::string_view channelName);
    void stopAllSounds();

    /// The level that multiplies each sound's own volume.
    double volume() const { return _nVolueMax; }
    void setVolume(double volume);
    /// The player's switch, which is kept in the framework store.
    bool sound() const { return _bSound; }
    void setSound(bool on);
    /// False stops every channel, and true starts each again from its beginning.
    void activate(bool active);

private:
    friend class Program;
    ZelkinGameFrameworkSound();

    struct Record {
        std::string name;
        std::string className;
        bool loop;
        double pan;
        double volume;
        std::shared_ptr<SoundChannel> channel;
    };

    bool start(const std::optional<Sound>& sound, Record record, double position);
    std::vector<Record>::iterator find(std::string_view channelName);
    SoundTransform transformOf(const Record& record) const;
    void applyLevel();

    double _nVolueMax = 1;
    bool _bSound = true;
    std::vector<Record> _records;
};

} // namespace scurrabel
