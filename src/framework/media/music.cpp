/*
 * Keeps a list of looping tracks and moves the volume of their channels step by step towards a
 * target, 30 times a second. The public calls change a status, a track's volume or the shared
 * level and then run the fader, which starts the timer and takes one step at once. The tick
 * removes tracks that have faded out and stops the timer when nothing moves any more. A track in
 * STOPED stays in the list with its channel at volume 0, so it can fade in again later.
 */
#include "framework/media/music.h"

#include "framework/framework.h"
#include "framework/media/audio_common.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace scurrabel {
namespace {

using Music = ZelkinGameFrameworkMusic;

constexpr double tickInterval = 1000.0 / 30;
constexpr double slowestStep = 10;
/// A fade that comes this near to its target jumps the rest of the way.
constexpr double snapDistance = 0.1;

template <class Tracks>
auto findTrack(Tracks& tracks, std::string_view name) {
    return std::find_if(tracks.begin(), tracks.end(), [&](const auto& track) { return track.name == name; });
}

} // namespace

Music::ZelkinGameFrameworkMusic() : _timerUpdate(tickInterval, [this] { tick(); }) {
    setMusic(storedSwitch(ZelkinGameFramework::MUSIC));
}

void Music::play(const std::optional<Sound>& sound, double /*startTime*/, double pan, double volume, double fadeStep) {
    stopAllMusic();
    _lastTrack = sound ? sound->className() : "";
    // Looked up only after `stopAllMusic`, whose tick may erase tracks and invalidate iterators. A
    // track that is still listed is taken over, and the status set below replaces its FADEOUT.
    auto track = findTrack(_tracks, _lastTrack);
    if (!sound) {
        warnOfMissingSound();
    } else if (track == _tracks.end()) {
        // Begins at volume 0 so that the fader brings it in. Without a channel nothing is listed.
        if (auto channel = sound->play(0, endlessLoops, {.volume = 0, .pan = pan}))
            track = _tracks.insert(track, {.name = _lastTrack, .channel = std::move(channel)});
    }
    if (track != _tracks.end()) {
        track->volume = volume;
        track->fadeStep = std::clamp(fadeStep, 1.0, slowestStep);
        track->status = _bMusic ? Status::FADEIN : Status::STOPED;
        // Keeps the channel's present volume, so the fade goes on from there without a jump.
        track->channel->setTransform({track->channel->transform().volume, pan});
    }
    runFader();
}

void Music::stopAllMusic() {
    for (Track& track : _tracks)
        track.fadeOut();
    runFader();
}

void Music::stop(std::string_view className) {
    if (const auto track = findTrack(_tracks, className); track != _tracks.end())
        track->fadeOut();
    runFader();
}

void Music::setVolume(double volume) {
    _nVolueMax = volume;
    runFader();
}

void Music::setMusic(bool on) {
    if (std::exchange(_bMusic, on) != on)
        setAudible(on);
    storeSwitch(ZelkinGameFramework::MUSIC, on);
}

void Music::activate(bool active) {
    // While the player has the music off, coming back to the foreground must not make it audible.
    if (_bMusic)
        setAudible(active);
}

double Music::lastTrackVolume() const {
    const auto track = findTrack(_tracks, _lastTrack);
    return track == _tracks.end() ? 0 : track->channel->transform().volume;
}

void Music::setAudible(bool audible) {
    _audible = audible;
    for (Track& track : _tracks)
        if (track.status == (audible ? Status::STOPED : Status::PLAYING))
            track.status = audible ? Status::FADEIN : Status::STOPED;
    runFader();
}

void Music::runFader() {
    // Started before the tick, because the tick stops the timer again when all tracks have
    // arrived.
    _timerUpdate.start();
    tick();
}

void Music::tick() {
    bool moving = false;
    for (auto track = _tracks.begin(); track != _tracks.end();) {
        const bool arrived = fade(*track);
        moving = moving || !arrived;
        if (arrived && track->status == Status::FADEOUT) {
            track->channel->stop();
            // `erase` gives the next track, so the increment below is skipped.
            track = _tracks.erase(track);
            continue;
        }
        if (arrived && track->status == Status::FADEIN)
            track->status = _bMusic ? Status::PLAYING : Status::STOPED;
        ++track;
    }
    if (!moving)
        _timerUpdate.stop();
}

// A stopped track reaches 0 in one step; others cover a part of the remaining distance. With a
// target of 1 and a fade step of 10, a volume of 0 becomes 0.1, 0.19, 0.271 and so on, until the
// 22nd tick leaves less than `snapDistance` and sets it to 1.
bool Music::fade(Track& track) const {
    const bool stopped = track.status == Status::STOPED;
    const double target = stopped || !_audible ? 0 : track.volume * _nVolueMax;
    SoundTransform transform = track.channel->transform();
    transform.volume += (target - transform.volume) / (stopped ? 1 : track.fadeStep);
    const bool arrived = std::abs(transform.volume - target) < snapDistance;
    if (arrived)
        transform.volume = target;
    track.channel->setTransform(transform);
    trace(concat("Sound ", track.name), transform.volume, target);
    return arrived;
}

} // namespace scurrabel
