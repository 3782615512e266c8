/*
 * Keeps the packs, the player's best results and rating in the local store, and reports scores and
 * medals to Game Center on iOS or to the portal. ini() must run first, as it loads the packs, sets
 * the store and shapes the stored lists that the other methods index by pack and level. A finished
 * run enters through completeLevel(), which saves what counts, reports the pack's score and opens
 * the closing form.
 */
#include "game/games/game_engine.h"

#include "display/native_stage.h"
#include "framework/extensions/game_center_module.h"
#include "framework/framework.h"
#include "game/links.h"
#include "runtime/runtime.h"
#include "runtime/store.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace scurrabel {
namespace {

constexpr double wholeMedal = 100;
constexpr double unsignedRange = 0x1p32;

/// Nothing for a value that no run can have stored.
std::optional<double> asResult(const Json& value) {
    if (!value.is_number() || value < 0 || value >= unsignedRange)
        return std::nullopt;
    return value.get<double>();
}

std::uint32_t wrapToUnsigned(double value) {
    // The remainder comes first, so that the value fits the 64-bit cast; the second cast wraps
    // negatives. 2^32 + 5 gives 5, and -1 gives 4294967295. NaN and infinities give 0.
    return std::isfinite(value) ? static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, unsignedRange)))
                                : 0;
}

} // namespace

void GameEngine::ini(pugi::xml_node packsElement) {
    for (const pugi::xml_node pack : packsElement.children("pack"))
        _packs.emplace_back(pack);

    _so = &runtime().store(framework().getAppProperty("id"));
    for (const std::string_view key : {SO_TIME, SO_FRUCTS}) {
        Json lists = _so->get(key).is_array() ? _so->get(key) : Json::array();
        // Gives every loaded pack a list, replacing anything else at its place; lists that are
        // already arrays keep their results. Indexing past the end of a JSON array that is not
        // const makes it grow.
        for (std::size_t pack = 0; pack < _packs.size(); ++pack)
            if (!lists[pack].is_array())
                lists[pack] = Json::array();
        _so->set(key, std::move(lists));
    }
    _so->flush();
}

std::optional<double> GameEngine::result(std::string_view key, unsigned pack, unsigned level) const {
    const Json& lists = _so->get(key);
    // A constant JSON array must not be indexed past its end, and a pack's list reaches only as
    // far as its highest stored level. Skipped levels below that are null, which asResult() turns
    // into nothing.
    if (pack >= _packs.size() || level >= lists[pack].size())
        return std::nullopt;
    return asResult(lists[pack][level]);
}

bool GameEngine::storeResult(std::string_view key, unsigned pack, unsigned level, double value) {
    if (pack >= _packs.size() || level >= _packs[pack].levels.size())
        return false;
    Json lists = _so->get(key);
    // Storing level 3 in an empty list fills levels 0 to 2 with null.
    lists[pack][level] = value;
    _so->set(key, std::move(lists));
    _so->flush();
    return true;
}

void GameEngine::setLevelFructs(unsigned pack, unsigned level, double fruits) {
    // A lower count is passed over silently; the log is for a pack or level that does not exist.
    if (fruits >= getLevelFructs(pack, level) && !storeResult(SO_FRUCTS, pack, level, fruits))
        trace("Error setLevelStars", pack, level, fruits);
}

void GameEngine::setLevelTime(unsigned pack, unsigned level, std::uint32_t milliseconds) {
    const std::optional<double> best = result(SO_TIME, pack, level);
    // Less is better here, and a first time is stored whatever it is.
    if ((!best || milliseconds < *best) && !storeResult(SO_TIME, pack, level, milliseconds))
        trace("Error setLevelTime", pack, level, milliseconds);
}

unsigned GameEngine::getModeScore(unsigned pack) const {
    unsigned score = 0;
    for (unsigned level = 0; level < _packs.at(pack).levels.size(); ++level)
        score += static_cast<unsigned>(getLevelFructs(pack, level));
    return score;
}

unsigned GameEngine::getTotalScore() const {
    unsigned score = 0;
    for (unsigned pack = 0; pack < _packs.size(); ++pack)
        score += getModeScore(pack);
    return score;
}

unsigned GameEngine::rating() const {
    // A missing or unusable entry reads as 0, and one above mostStars as mostStars.
    return std::min(static_cast<unsigned>(asResult(_so->get(SO_RATING)).value_or(0)), mostStars);
}

void GameEngine::setRating(unsigned stars) {
    _so->set(SO_RATING, std::min(stars, mostStars));
    _so->flush();
}

void GameEngine::completeLevel(bool won, double milliseconds, double fruits) {
    // A survive run always ends lost, and counts all the same.
    const bool counts = won || current_pack == survivePack;
    // Must be read before the new count is stored, or the lost form would compare the run with
    // itself. A lost company run gets NaN, which that form does not use.
    const double previousBest =
        counts ? getLevelFructs(current_pack, current_level) : std::numeric_limits<double>::quiet_NaN();
    if (counts) {
        setLevelFructs(current_pack, current_level, fruits);
        setLevelTime(current_pack, current_level, wrapToUnsigned(milliseconds));
        // Comes after storing, because the score is summed from the stored counts.
        reportScore(current_pack);
    }
    if (won)
        framework().goToForm("complete", {fruits});
    else
        framework().goToForm("lost", {fruits, previousBest});
}

void GameEngine::reportScore(unsigned pack) const {
    const double score = getModeScore(pack);
    const bool company = pack == companyPack;
    if (framework().isIOs()) {
        constexpr bool withoutSignIn = true;
        addons().gamecenter().submitScoreToLeaderBoard(company ? IOS_TOP_SCORE_MODE_1 : IOS_TOP_SCORE_MODE_2, score,
                                                       nullptr, withoutSignIn);
        return;
    }
    const std::string& board = runtime().setting(company ? WEB_TOP_SCORE_MODE_1 : WEB_TOP_SCORE_MODE_2);
    callPortal([&](QuorrelApi& portal) { portal.sendTemporaryScore(board, "Top Score", {score}); });
}

void GameEngine::unlockMedal(std::string_view medal) {
    // The medal's place in the list, counted from 1, forms its identifiers: the third one reads
    // the setting "portalMedal3". On a device other than iOS nothing is sent.
    const std::size_t index = std::find(std::begin(medals), std::end(medals), medal) - std::begin(medals);
    if (!framework().isDeviceRuntime()) {
        const std::string& id = runtime().setting(concat("portalMedal", index + 1));
        callPortal([&](QuorrelApi& portal) { portal.unlockMedal(id, std::string(medal)); });
    } else if (framework().isIOs()) {
        addons().gamecenter().takeAchievement(achievementId(index), wholeMedal);
    }
}

std::string GameEngine::achievementId(std::size_t index) {
    return "grp.com.kelmaris.scurrabel.medals." + getNumberFormat(static_cast<double>(index + 1));
}

int GameEngine::getNewFrames(int frames) {
    // Converts frames at 60 a second to the stage's rate: 150 become 75 at 30 a second.
    return static_cast<int>(roundHalfUp(framework().stage().frameRate * frames / 60));
}

std::string GameEngine::getNumberFormat(double value, std::size_t digits) {
    const std::string number = toText(roundHalfUp(value));
    // The minimum keeps the unsigned subtraction from wrapping when the number is longer than
    // asked: with three digits 7 becomes "007", and 1234 stays whole.
    return std::string(digits - std::min(digits, number.size()), '0') + number;
}

} // namespace scurrabel
