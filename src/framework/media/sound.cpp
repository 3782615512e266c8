/*
 * Starts sound effects on named channels and keeps a record of each, from which its pan and volume
 * can be worked out again and the sound restarted. A request either updates the record of a busy
 * channel or goes to `start`, which adds a record and has it dropped when the sound completes.
 * Volumes pass through `transformOf`, so a change of level or switch needs no restart. The start
 * of an interstitial stops the channels, and its end plays the recorded sounds again.
 */
#include "framework/media/sound.h"

#include "framework/depositary/depositary_manager.h"
#include "framework/extensions/iads_module.h"
#include "framework/framework.h"
#include "framework/media/audio_common.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

using Effects = ZelkinGameFrameworkSound;

std::string generatedChannelName() {
    // An elapsed time of 5000 and a random number of 0.25 give "snd_5250".
    return concat("snd_", static_cast<std::int64_t>(runtime().elapsed() + roundHalfUp(runtime().random() * 1000)));
}

} // namespace

Effects::ZelkinGameFrameworkSound() {
    setSound(storedSwitch(ZelkinGameFramework::SOUND));
    using Events = ZelkinGameFrameworkAddonsEvents;
    addons().iadsostvik().addEventListener(Events::IADS_INTERSITIALS_BEGIN, *this, [this] { activate(false); });
    addons().iadsostvik().addEventListener(Events::IADS_INTERSITIALS_FINISHED, *this, [this] { activate(true); });
}

bool Effects::play(const std::optional<Sound>& sound, std::string_view channelName, double pan, double volume,
                   bool loop, double position) {
    Record request{.name = channelName.empty() ? generatedChannelName() : std::string(channelName),
                   .className = sound ? sound->className() : "null",
                   .loop = loop,
                   .pan = pan,
                   .volume = volume};
    const auto busy = find(request.name);
    if (busy == _records.end())
        return start(sound, std::move(request), position);

    if (busy->loop == loop) {
        // The request has no channel of its own yet, so it takes over the running one before it
        // replaces the record.
        request.channel = busy->channel;
        *busy = std::move(request);
        busy->channel->setTransform(transformOf(*busy));
    } else {
        // Read before `stop`, which erases the record and makes `busy` invalid. The replacement
        // starts from this position.
        const double reached = busy->channel->position();
        stop(request.name);
        start(sound, std::move(request), reached);
    }
    return false;
}

bool Effects::start(const std::optional<Sound>& sound, Record record, double position) {
    if (!sound) {
        warnOfMissingSound();
        return false;
    }
    record.channel = sound->play(position, record.loop ? endlessLoops : 0, transformOf(record));
    if (!record.channel)
        return false;
    // Captures the name and not an iterator, since records move within the vector as others come
    // and go.
    record.channel->addEventListener(SoundChannel::SOUND_COMPLETE, *this, [this, name = record.name] { stop(name); });
    _records.push_back(std::move(record));
    return true;
}

void Effects::stop(std::string_view channelName) {
    const auto record = find(channelName);
    if (record == _records.end())
        return;
    record->channel->stop();
    _records.erase(record);
}

void Effects::stopAllSounds() {
    // Stopping goes through the records, so they may be cleared only afterwards.
    activate(false);
    _records.clear();
}

void Effects::setVolume(double volume) {
    _nVolueMax = volume;
    applyLevel();
}

void Effects::setSound(bool on) {
    _bSound = on;
    applyLevel();
    storeSwitch(ZelkinGameFramework::SOUND, on);
}

void Effects::activate(bool active) {
    // Also done before a restart, so that no old channel plays on beside its replacement.
    for (const Record& record : _records)
        record.channel->stop();
    if (!active)
        return;
    // The list is emptied first because `start` appends to it, which would invalidate a loop over
    // the member itself. A sound that can't be started again loses its record.
    for (const Record& record : std::exchange(_records, {}))
        start(framework().depositary().getMedia({}, record.className), record, 0);
}

std::vector<Effects::Record>::iterator Effects::find(std::string_view channelName) {
    return std::find_if(_records.begin(), _records.end(),
                        [&](const Record& record) { return record.name == channelName; });
}

SoundTransform Effects::transformOf(const Record& record) const {
    // A record's volume of 0.5 at a level of 0.5 plays at 0.25. The record keeps its own volume,
    // so switching on restores it.
    return {.volume = _bSound ? record.volume * _nVolueMax : 0, .pan = record.pan};
}

void Effects::applyLevel() {
    for (const Record& record : _records)
        record.channel->setTransform(transformOf(record));
}

} // namespace scurrabel
