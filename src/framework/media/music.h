#pragma once

#include "runtime/program.h"
#include "runtime/sound.h"
#include "runtime/timer.h"

#include <optional>

namespace scurrabel {

/// Plays looping tracks and cross-fades between them. Music that is switched off goes on silently.
class ZelkinGameFrameworkMusic {
public:
    static ZelkinGameFrameworkMusic& instance() { return Program::singleton<ZelkinGameFrameworkMusic>(); }

    /// Fades this track in and all others out; one that is playing already goes on. Each tick of the fade covers one
    /// `fadeStep`th, 1 to 10, of what is left. A track always starts at its beginning, whatever the start time.
    void play(const std::optional<Sound>& sound, double startTime = 0, double pan = 0, double volume = 1,
              double fadeStep = 1);
    /// Each track fades out at its own step.
    void stopAllMusic();
    void stop(std::string_view className);

    /// The level that multiplies each track's own volume. Switching on and activating return to it.
    double volume() const { return _nVolueMax; }
    void setVolume(double volume);
    /// The player's switch, which is kept in the framework store.
    bool music() const { return _bMusic; }
    void setMusic(bool on);
    /// Mutes the music while the program is in the background.
    void activate(bool active);

    /// The class name of the track that was asked for last, and the volume of its channel.
    const std::string& lastTrack() const { return _lastTrack; }
    double lastTrackVolume() const;

private:
    friend class Program;
    ZelkinGameFrameworkMusic();

    enum class Status { FADEIN, PLAYING, FADEOUT, STOPED };

    struct Track {
        std::string name;
        std::shared_ptr<SoundChannel> channel;
        double volume = 0;
        double fadeStep = 1;
        Status status = Status::FADEIN;

        void fadeOut() {
            status = Status::FADEOUT;
            volume = 0;
        }
    };

    void setAudible(bool audible);
    void runFader();
    void tick();
    /// Whether the track has reached its target.
    bool fade(Track& track) const;

    double _nVolueMax = 1;
    bool _audible = true;
    bool _bMusic = true;
    Timer _timerUpdate;
    std::vector<Track> _tracks;
    std::string _lastTrack;
};

} // namespace scurrabel
