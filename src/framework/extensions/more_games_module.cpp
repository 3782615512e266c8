/*
 * Keeps the list of the publisher's other games, reports which are new to the player and whether
 * this game has a newer version. The stored list is restored first, then a download replaces it,
 * with an embedded copy as the fallback. Applying a list saves it and dispatches the initialised
 * event, on which a pending notification waits. A game's active flag means that it no longer
 * counts as new.
 */
#include "framework/extensions/more_games_module.h"

#include "framework/addons.h"
#include "framework/addons_events.h"
#include "framework/extensions/notification_module.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace scurrabel {
namespace {

using Events = ZelkinGameFrameworkAddonsEvents;

constexpr std::string_view gamesKey = "games";
constexpr double reloadIntervalMs = 1000;
constexpr std::size_t longestList = std::size_t{256} << 10;

/// An error page can be well-formed XML too, and must not pass for a list without games.
bool isGameList(const XmlDocument& document) {
    // An empty "games" root passes; a root of another name needs at least one game in it.
    return document && (document->child("games") || document->document_element().child("game"));
}

/// A component that is missing or no number decides nothing.
bool isNewerVersion(std::string_view listed, std::string_view own) {
    const auto listedParts = split(listed, '.');
    const auto ownParts = split(own, '.');
    // Components are compared as numbers, so "1.10" is newer than "1.9". The comparison ends with
    // the shorter version, so "1.2.1" does not count as newer than "1.2".
    for (std::size_t at = 0; at < std::min(listedParts.size(), ownParts.size()); ++at) {
        const double lead = toNumber(listedParts[at]) - toNumber(ownParts[at]);
        if (lead != 0 && !std::isnan(lead))
            return lead > 0;
    }
    return false;
}

} // namespace

void ZelkinMoreGamesModule::ini() {
    const Json& stored = addons().getLocalStore(gamesKey);
    // With nothing stored this is the first run, and apply then marks the whole list as already
    // seen instead of announcing every game as new.
    _bFirst = !stored.is_object();
    for (const Json& record : stored)
        if (const auto game = ZelkinGameStructure::restore(record)) {
            const bool stamped = record.contains("t") && record["t"].is_number();
            _arrGames.insert({game->id, {*game, stamped ? record["t"].get<double>() : 0}});
        }
    update();
}

void ZelkinMoreGamesModule::update() {
    // After a list applied at 5000, a call at 6000 is ignored and one at 6001 loads. An ignored
    // call starts no load of its own.
    if (_bLoading || runtime().wallClock() - _nLastUpdateTime <= reloadIntervalMs)
        return;
    // Cleared for the length of the load, so natificate waits for the fresh list instead of
    // posting from the old one.
    _bIinitialized = false;
    _bLoading = true;
    runtime().load(*this, {.address = addons().more_games_url(), .sizeLimit = longestList},
                   [this](const UrlReply& reply) { onLoaded(reply.bytes); });
}

void ZelkinMoreGamesModule::onLoaded(const std::optional<std::string>& text) {
    XmlDocument list = text ? parseXml(*text) : nullptr;
    if (!isGameList(list)) {
        logSystem("Error loading", addons().more_games_url());
        list = parseXml(runtime().host().embedded("more_games.xml").value_or(""));
    }
    // Called even when neither list can be read, because apply is what ends the loading state and
    // dispatches the event.
    apply(list ? list->document_element() : pugi::xml_node());
}

void ZelkinMoreGamesModule::apply(const pugi::xml_node& list) {
    const std::string platform(addons().os());
    const double now = runtime().wallClock();
    std::map<std::string, Record> listed;
    unsigned index = 0;
    for (const pugi::xml_node element : list.children("game")) {
        if (!element.child(platform.c_str()))
            continue;
        ZelkinGameStructure game(element, index++);
        // A known game keeps its flag and an unknown one is new except on the first run. Games
        // absent from the list are forgotten, so one that returns later counts as new again.
        const auto known = _arrGames.find(game.id);
        game.active = known == _arrGames.end() ? _bFirst : known->second.game.active;
        // If an id occurs twice, the later element wins.
        listed.insert_or_assign(game.id, Record{game, now});
    }
    _arrGames = std::move(listed);
    save();
    _bIinitialized = true;
    _bLoading = false;
    _bFirst = false;
    // The state is complete before the dispatch below, since listeners such as natificate read it
    // at once.
    _nLastUpdateTime = now;
    dispatchEventWith(Events::MODULE_MOREGAMES_INITIALIZED);
}

void ZelkinMoreGamesModule::save() const {
    Json records = Json::object();
    for (const auto& [id, record] : _arrGames) {
        records[id] = record.game.object();
        records[id]["t"] = record.stamp;
    }
    addons().setLocalStore(gamesKey, records);
}

std::vector<ZelkinGameStructure> ZelkinMoreGamesModule::games() const {
    std::vector<ZelkinGameStructure> games;
    for (const auto& [id, record] : _arrGames)
        games.push_back(record.game);
    // The map is ordered by id, so list order has to be restored from the index, in reverse: 0, 1,
    // 2 comes out as 2, 1, 0.
    std::stable_sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.index > b.index; });
    return games;
}

void ZelkinMoreGamesModule::clearNewGamesNotifications() {
    for (auto& [id, record] : _arrGames)
        record.game.active = true;
    save();
}

unsigned ZelkinMoreGamesModule::isNewGamesNotification() const {
    return std::count_if(_arrGames.begin(), _arrGames.end(),
                         [](const auto& entry) { return !entry.second.game.active; });
}

bool ZelkinMoreGamesModule::isUpdateNotification() const {
    // The game finds its own entry by using its name as the id; if it is not listed, no update is
    // reported.
    const auto own = _arrGames.find(addons().app_name());
    return own != _arrGames.end() && isNewerVersion(own->second.game.version, addons().app_version());
}

void ZelkinMoreGamesModule::natificate() {
    // Removing first keeps repeated calls from stacking listeners, and ends the wait when the
    // event itself calls this method again.
    removeEventListener(Events::MODULE_MOREGAMES_INITIALIZED, *this);
    if (_bIinitialized)
        post();
    else
        addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, *this, [this] { natificate(); });
}

void ZelkinMoreGamesModule::post() {
    unsigned count = isNewGamesNotification();
    if (count > 0)
        ZelkinNotificationModule::instance().sendNotification(Events::NOTIFICATION_NEW_GAMES, count);
    if (isUpdateNotification())
        ZelkinNotificationModule::instance().sendNotification(Events::NOTIFICATION_NEW_GAME_VERSION, ++count);
    if (count > 0)
        dispatchEventWith(Events::NOTIFICATION);
}

} // namespace scurrabel
