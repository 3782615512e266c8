#pragma once

#include "runtime/event_dispatcher.h"
#include "world/model/game_ids.h"

namespace scurrabel {

/// Starts, times and ends the hero's modes, of which one at most is active. It announces `GameEvents::ACTIVATE_MODE`
/// with the `ModeId` that the hero is to enter, and `DELAY_MODE` with one that has been chosen but has yet to start.
class ModesManager : public EventDispatcher {
public:
    void init();
    void update(double delta);

    /// Does nothing unless the mode is available.
    void activateMode(ModeId id);
    void disableMode(ModeId id, bool setModeNone = true);

    bool isAvailableMode(ModeId id) const;
    /// Whether a mode runs that no other may replace.
    bool isSingleAnyModeActive() const;
    ModeId getActiveModeId() const;
    /// The seconds that the active mode has left.
    std::optional<double> getActiveModeTime() const;
    static double getModeWorkTime(ModeId id);
    static double getDelayStart(ModeId id);

private:
    struct Record {
        double time = 0;
        bool active = false;
        bool canSwitch = false;
        /// Its time is counted down and shown.
        bool updInf = false;
    };

    struct DelayedStart {
        ModeId id;
        double timeLeft;
    };

    Record& record(ModeId id) { return _records.at(static_cast<std::size_t>(id)); }
    const Record& record(ModeId id) const { return _records.at(static_cast<std::size_t>(id)); }
    void startMode(ModeId id);
    void countDown(Record& mode, double delta);
    void announce(std::string_view type, ModeId id) { dispatchEventWith(type, false, id); }

    std::array<Record, allModes.size()> _records;
    std::optional<DelayedStart> _delayedStart;
    std::optional<ModeId> _idLastMode;
};

} // namespace scurrabel
