#pragma once

#include "runtime/event_dispatcher.h"
#include "world/model/game_ids.h"

#include <variant>

namespace scurrabel {

class SimpleElement;
class SimpleElementMarkerStart;
class Unit;

/// A finger action, or a mode that has started.
using PlayerAction = std::variant<FingerAction, ModeId>;

/// What a help cloud shows, and the action that it waits for.
struct Help {
    std::string_view name;
    std::string_view cloudClass;
    PlayerAction acCheck;
};

/// Brings up a help cloud when the hero passes a marker, and has it removed once the player has done what it shows.
/// It announces `GameEvents::CHECK_HELP_CONDITIONS`, `CREATE_HELP_CLOUD` and `REMOVE_HELP_CLOUD`, each with a
/// `const Help*`.
class HelpManager : public EventDispatcher {
public:
    /// The seconds for which a help waits for its conditions.
    static constexpr double TIME_WAIT = 8;

    void update(const Unit* unit, double delta);
    /// Forgets the help in hand; a cloud that is on the screen stays there.
    void clear();

    std::optional<PlayerAction> lastAction;
    /// The listener's answer to `CHECK_HELP_CONDITIONS`.
    bool isAskedConditionsCorrect = false;

private:
    void findMarker();
    void offerHelp(double delta);
    void releaseMarker();

    std::shared_ptr<SimpleElementMarkerStart> _markerStart;
    /// Null for a marker that names no help.
    const Help* _help = nullptr;
    bool _isHelpOnScreen = false;
    int _ticksSinceScan = 0;
    std::optional<double> _timeToWait;
    std::vector<SimpleElement*> _scanned;
};

} // namespace scurrabel
