#pragma once

#include "game/games/structure/pack_structure.h"
#include "runtime/program.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace scurrabel {

class Store;

/// The progress keeper: the packs, the level in play, the player's best results, scores, medals and rating.
class GameEngine {
public:
    static constexpr unsigned companyPack = 0;
    static constexpr unsigned survivePack = 1;

    /// Of the player's rating of the game.
    static constexpr unsigned mostStars = 5;

    /// Keys of the progress store. The first two hold, for each pack, a list with an entry for each level.
    static constexpr std::string_view SO_TIME = "so_times";
    static constexpr std::string_view SO_FRUCTS = "so_frcust";
    static constexpr std::string_view SO_RATING = "so_rating";

    static constexpr const char* IOS_TOP_SCORE_MODE_1 = "jsl.jrb.qupzueya.whpeivrzd.ytckm.90";
    static constexpr const char* IOS_TOP_SCORE_MODE_2 = "grp.com.kelmaris.scurrabel.score.02";
    /// The names of the settings that hold the portal's leaderboard ids.
    static constexpr std::string_view WEB_TOP_SCORE_MODE_1 = "portalScore1";
    static constexpr std::string_view WEB_TOP_SCORE_MODE_2 = "portalScore2";

    static constexpr std::string_view MEDAL_BEGINNING = "The Beginning";
    static constexpr std::string_view MEDAL_OOPS = "Oops";
    static constexpr std::string_view MEDAL_GOODBYE_GORILLA = "Goodbye Gorilla";
    static constexpr std::string_view MEDAL_GOODBYE_GHOST = "Goodbye Ghost";
    static constexpr std::string_view MEDAL_GOODBYE_SHARK = "Goodbye Shark";
    static constexpr std::string_view MEDAL_RUN_IN_THE_BEACH = "Zir Adodize vi vur Uziru";
    static constexpr std::string_view MEDAL_FRUIT_KING = "The Fruit King";
    /// In the order of their numbers, from 1.
    static constexpr std::string_view medals[] = {MEDAL_BEGINNING,     MEDAL_OOPS,          MEDAL_GOODBYE_GORILLA,
                                                  MEDAL_GOODBYE_GHOST, MEDAL_GOODBYE_SHARK, MEDAL_RUN_IN_THE_BEACH,
                                                  MEDAL_FRUIT_KING};

    static GameEngine& instance() { return Program::singleton<GameEngine>(); }

    /// Opens the progress store and reads the "packs" element. The framework must have started.
    void ini(pugi::xml_node packsElement);

    const std::vector<PackStructure>& packs() const { return _packs; }
    const PackStructure& getCurrentPack() const { return _packs.at(current_pack); }

    bool isLevelComplete(unsigned pack, unsigned level) const { return result(SO_TIME, pack, level).has_value(); }
    double getLevelFructs(unsigned pack, unsigned level) const { return result(SO_FRUCTS, pack, level).value_or(0); }
    /// Each keeps the better of the stored result and this one.
    void setLevelFructs(unsigned pack, unsigned level, double fruits);
    void setLevelTime(unsigned pack, unsigned level, std::uint32_t milliseconds);

    /// The sum of the best fruit counts of a pack, and of all packs.
    unsigned getModeScore(unsigned pack) const;
    unsigned getTotalScore() const;

    /// The player's rating of the game in stars; 0 for none.
    unsigned rating() const;
    void setRating(unsigned stars);

    /// Keeps what counts of the run that has just ended, and opens the result form.
    void completeLevel(bool won, double milliseconds = 0, double fruits = 0);
    /// Reports one of `medals` to whatever service the platform has.
    static void unlockMedal(std::string_view medal);
    /// Game Center's id of the medal at that index of `medals`.
    static std::string achievementId(std::size_t index);

    /// A count of frames at 60 a second, as a count at the present rate.
    static int getNewFrames(int frames);
    /// Rounded, and padded with zeros in front.
    static std::string getNumberFormat(double value, std::size_t digits = 2);

    unsigned current_pack = companyPack;
    /// Counted from 0.
    unsigned current_level = 0;
    bool debug = false;

private:
    friend class Program;
    GameEngine() = default;

    std::optional<double> result(std::string_view key, unsigned pack, unsigned level) const;
    /// False for a level that the packs do not have.
    bool storeResult(std::string_view key, unsigned pack, unsigned level, double value);
    void reportScore(unsigned pack) const;

    std::vector<PackStructure> _packs;
    Store* _so = nullptr;
};

/// `GameEngine::getNewFrames` as a tween takes it.
inline double tweenFrames(int frames) {
    return GameEngine::getNewFrames(frames);
}

} // namespace scurrabel
