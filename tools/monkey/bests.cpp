/*
 * Turns the stores' files into two maps from a readable name to a value, one where larger is
 * better and one where smaller is, and compares two such readings. `read` opens the progress store
 * and the game centre store on a copy of the files and leaves out whatever is not a result.
 * `lostIn` walks the earlier maps and puts each missing or worse entry into words, so the names
 * serve both as keys and as the text of a failure.
 */
#include "monkey/bests.h"

#include "framework/framework.h"
#include "game/games/game_engine.h"
#include "host/services/local_game_center.h"
#include "runtime/store.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

/// A value that the game counts as a result, as it reads one.
bool isResult(const nlohmann::json& value) {
    return value.is_number() && value >= 0;
}

/// Per pack, a list with an entry for each level.
void readLevels(const nlohmann::json& lists, std::string_view kind, std::map<std::string, double>& into) {
    if (!lists.is_array())
        return;
    // Packs and levels count from 0 in the names. An entry that is no result gets no key, so if it
    // was one before, `lostIn` calls it lost.
    for (std::size_t pack = 0; pack < lists.size(); ++pack)
        for (std::size_t level = 0; lists[pack].is_array() && level < lists[pack].size(); ++level)
            if (isResult(lists[pack][level]))
                into[concat(kind, " of level ", level, " of pack ", pack)] = lists[pack][level].get<double>();
}

} // namespace

Bests Bests::read(const MemoryStorage& storage) {
    // A copy, for opening a store may set a damaged file aside.
    MemoryStorage copy = storage;
    Bests bests;
    const Store progress(copy, framework().getAppProperty("id"));
    readLevels(progress.get(GameEngine::SO_FRUCTS), "the fruit", bests.larger);
    readLevels(progress.get(GameEngine::SO_TIME), "the time", bests.smaller);

    const Store gameCenter(copy, LocalGameCenter::storeName);
    for (std::size_t index = 0; index < std::size(GameEngine::medals); ++index)
        if (const std::string id = GameEngine::achievementId(index); gameCenter.get(id) == true)
            bests.larger["the medal " + id] = 1;
    for (const char* board : {GameEngine::IOS_TOP_SCORE_MODE_1, GameEngine::IOS_TOP_SCORE_MODE_2})
        if (isResult(gameCenter.get(board)))
            bests.larger[concat("the best score of ", board)] = gameCenter.get(board).get<double>();
    return bests;
}

std::string Bests::lostIn(const Bests& now) const {
    std::string lost;
    const auto compare = [&](const std::map<std::string, double>& before, const std::map<std::string, double>& after,
                             bool largerIsBetter) {
        // Names that are new in `after` are no loss, and equal values pass. Fruit that goes from
        // 12 to 9 is reported, and so is a time that goes from 30 to 35.
        for (const auto& [name, value] : before) {
            const auto found = after.find(name);
            if (found == after.end())
                lost += concat(name, " (", value, ") is lost; ");
            else if (largerIsBetter ? found->second < value : found->second > value)
                lost += concat(name, " fell from ", value, " to ", found->second, "; ");
        }
    };
    compare(larger, now.larger, true);
    compare(smaller, now.smaller, false);
    return lost;
}

} // namespace scurrabel
