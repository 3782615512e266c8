#pragma once

#include "framework/extensions/structure/game_structure.h"
#include "runtime/event_dispatcher.h"
#include "runtime/program.h"

#include <map>
#include <vector>

namespace scurrabel {

/// The list of the maker's other games, and which of them the player has been shown. Every load ends in an applied
/// list, announced as "module_moregames_initialized": the server's, or else the built-in "more_games.xml".
class ZelkinMoreGamesModule : public EventDispatcher {
public:
    static ZelkinMoreGamesModule& instance() { return Program::singleton<ZelkinMoreGamesModule>(); }

    void ini();
    /// Reloads the list, unless a load is running or has only just ended.
    void update();
    /// Whether a list has been applied since the last load began.
    bool initialized() const { return _bIinitialized; }

    /// The highest index first.
    std::vector<ZelkinGameStructure> games() const;
    /// Marks every game as seen.
    void clearNewGamesNotifications();
    /// How many games have not been seen.
    unsigned isNewGamesNotification() const;
    /// Whether the list names a newer version of this game.
    bool isUpdateNotification() const;
    unsigned amount_notifications() const { return isNewGamesNotification() + (isUpdateNotification() ? 1 : 0); }

    /// Posts the local notifications about both, as soon as a list has been applied.
    void natificate();

private:
    friend class Program;
    ZelkinMoreGamesModule() = default;

    struct Record {
        ZelkinGameStructure game;
        /// When the last list that named the game was applied.
        double stamp;
    };

    void onLoaded(const std::optional<std::string>& text);
    void apply(const pugi::xml_node& list);
    void save() const;
    void post();

    std::map<std::string, Record> _arrGames;
    bool _bIinitialized = false;
    bool _bLoading = false;
    /// The games of the very first list count as seen.
    bool _bFirst = false;
    double _nLastUpdateTime = 0;
};

} // namespace scurrabel
