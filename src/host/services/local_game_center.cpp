/*
 * Keeps medals and best scores in a local store and answers the game as an online game service
 * would, through events. Reports change the store and then go through `save`, which flushes it and
 * announces success or failure. The two views read the store afresh each time they are opened and
 * fill a dialog with rows. Results are announced by a timer with no delay, not from inside the
 * call that caused them.
 */
#include "host/services/local_game_center.h"

#include "host/services/banners.h"
#include "host/services/service_dialog.h"
#include "runtime/runtime.h"
#include "runtime/store.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

// The percentage from which a medal counts as won.
constexpr double wholeMedal = 100;
// Frame 0 is taken by the unwon medal, so the medal at index 0 has frame 1, and so on.
constexpr int unwonMedalFrame = 0;

struct Medal {
    Wording name;
    Wording howToWin;
};

/// In the order of their ids and of their pictures.
constexpr Medal medals[] = {
    {{"The Beginning", "Початок", "Начало"}, {"Win level 1", "Пройди рівень 1", "Пройди уровень 1"}},
    {{"Oops", "Ой", "Ой"}, {"Lose a run", "Програй забіг", "Проиграй забег"}},
    {{"Goodbye Gorilla", "Бувай, горило", "Прощай, горилла"}, {"Win level 8", "Пройди рівень 8", "Пройди уровень 8"}},
    {{"Goodbye Ghost", "Бувай, привиде", "Прощай, призрак"}, {"Win level 16", "Пройди рівень 16", "Пройди уровень 16"}},
    {{"Goodbye Shark", "Бувай, акуло", "Прощай, акула"}, {"Win level 24", "Пройди рівень 24", "Пройди уровень 24"}},
    {{"Zir Adodize vi vur Uziru", "Zir Adodize vi vur Uziru", "Zir Adodize vi vur Uziru"},
     {"Start an endless run", "Почни забіг без кінця", "Начни забег без конца"}},
    {{"The Fruit King", "Фруктовий король", "Фруктовый король"},
     {"Collect 500 fruit in one endless run", "Збери 500 фруктів за один забіг без кінця",
      "Собери 500 фруктов за один забег без конца"}},
};
constexpr int medalCount = std::size(medals);

struct Leaderboard {
    std::string_view id;
    Wording name;
    /// The medal whose picture stands beside the score.
    int medalFrame;
};

constexpr Leaderboard leaderboards[] = {
    {"jsl.jrb.qupzueya.whpeivrzd.ytckm.90", {"Adventure", "Пригода", "Приключение"}, 1},
    {"grp.com.kelmaris.scurrabel.score.02", {"Endless run", "Без кінця", "Без конца"}, 6},
};

constexpr Wording medalsTitle{"Medals", "Медалі", "Медали"};
constexpr Wording scoresTitle{"Best scores", "Рекорди", "Рекорды"};
constexpr Wording medalWon{"You have won a medal!", "Ти здобуваєш медаль!", "Ты получаешь медаль!"};
constexpr Wording wonMark{"Won", "Здобуто", "Получена"};
constexpr Wording scoresStayHere{"Scores are kept on this computer", "Рекорди зберігаються на цьому комп’ютері",
                                 "Рекорды хранятся на этом компьютере"};

/// The store's keys are the ids: an achievement's holds true once it is won, a leaderboard's the best score.
Store& store() {
    return runtime().store(LocalGameCenter::storeName);
}

// Ids count from 1, so index 0 ends in 01. The fixed 0 before the number suits fewer than ten
// medals.
std::string medalId(int index) {
    return concat("grp.com.kelmaris.scurrabel.medals.0", index + 1);
}

bool isWon(const std::string& achievementId) {
    // Anything but a stored true counts as not won, including the false that `resetAchievements`
    // writes.
    return store().get(achievementId) == true;
}

std::optional<double> bestScore(std::string_view leaderboardId) {
    const nlohmann::json& best = store().get(leaderboardId);
    // Without a stored number there is no best score: `reportScore` then accepts any score, and
    // `addScoreRow` shows 0.
    return best.is_number() ? std::optional(best.get<double>()) : std::nullopt;
}

void addMedalRow(ServiceBoard& board, int index) {
    constexpr Rect area = ServiceDialog::content;
    constexpr double medalScale = 0.9;
    constexpr double textLeft = area.x + 82;
    constexpr double markWidth = 120;
    // The content's height is shared evenly among the medals and rounded down, so the rows stay
    // within it.
    const double top = area.y + index * std::floor(area.height / medalCount);
    const bool won = isWon(medalId(index));
    board.addMedal({area.x, top}, won ? index + 1 : unwonMedalFrame, medalScale);
    // The name stops short of the right column, which is kept free for the mark even when the
    // medal is not won. The line below it may use the full width.
    board.addText({textLeft, top, area.right() - markWidth - textLeft, 34}, medals[index].name.text(), 25,
                  won ? ServiceBoard::ink : ServiceBoard::fadedInk, Align::Start);
    board.addText({textLeft, top + 32, area.right() - textLeft, 26}, medals[index].howToWin.text(), 18,
                  ServiceBoard::softInk, Align::Start);
    if (won)
        board.addText({area.right() - markWidth, top, markWidth, 34}, wonMark.text(), 20, ServiceBoard::greenInk,
                      Align::End);
}

void addScoreRow(ServiceBoard& board, const Leaderboard& leaderboard, double top) {
    constexpr Rect area = ServiceDialog::content;
    constexpr double medalScale = 2;
    constexpr double textLeft = area.x + 250;
    const double textWidth = area.right() - textLeft;
    board.addMedal({area.x + 70, top}, leaderboard.medalFrame, medalScale);
    board.addText({textLeft, top + 4, textWidth, 44}, leaderboard.name.text(), 32, ServiceBoard::softInk, Align::Start);
    board.addText({textLeft, top + 48, textWidth, 90}, toText(bestScore(leaderboard.id).value_or(0)), 72,
                  ServiceBoard::ink, Align::Start);
}

} // namespace

// There is no account to check, so signing in succeeds at once, but the event still comes later.
void LocalGameCenter::authenticate() {
    _signedIn = true;
    announceLater(AUTH_SUCCEEDED);
}

void LocalGameCenter::showAchievements() {
    // The rows are added within this same call, while the opening event waits for the timer.
    ServiceBoard& board = openView(medalsTitle.text(), ACHIEVEMENTS_OPENED, ACHIEVEMENTS_CLOSED).board();
    for (int index = 0; index < medalCount; ++index)
        addMedalRow(board, index);
}

// The id is ignored, since one view lists all the leaderboards.
void LocalGameCenter::showLeaderboard(const std::string& /*leaderboardId*/) {
    constexpr Rect area = ServiceDialog::content;
    constexpr double rowHeight = 190;
    ServiceBoard& board = openView(scoresTitle.text(), LEADERBOARD_OPENED, LEADERBOARD_CLOSED).board();
    double top = area.y + 40;
    for (const Leaderboard& leaderboard : leaderboards) {
        addScoreRow(board, leaderboard, top);
        top += rowHeight;
    }
    board.addText({area.x, area.bottom() - 50, area.width, 30}, scoresStayHere.text(), 18, ServiceBoard::fadedInk);
}

void LocalGameCenter::reportAchievement(const std::string& achievementId, double percent) {
    // Called for each report, also for partial progress and for medals already won.
    if (onAchievement)
        onAchievement(achievementId);
    // Partial progress is not stored, and a medal that is already won raises no second banner.
    if (percent >= wholeMedal && !isWon(achievementId)) {
        store().set(achievementId, true);
        // An id that is not in the list is still stored, but has no banner to show.
        for (int index = 0; index < medalCount; ++index)
            if (_banners && medalId(index) == achievementId)
                Banners::instance().post({medals[index].name, medalWon, index + 1});
    }
    // Runs even if nothing changed, so that each report is answered by an event.
    save(ACHIEVEMENT_SUCCEEDED, ACHIEVEMENT_FAILED);
}

void LocalGameCenter::reportScore(std::int32_t score, const std::string& leaderboardId) {
    // Only a higher score replaces the best: after 500, another 500 changes nothing and 501 is
    // stored. A first score is stored whatever its value.
    if (const auto best = bestScore(leaderboardId); !best || score > *best)
        store().set(leaderboardId, score);
    save(SCORE_SUCCEEDED, SCORE_FAILED);
}

void LocalGameCenter::resetAchievements() {
    for (int index = 0; index < medalCount; ++index)
        store().set(medalId(index), false);
    save(RESET_SUCCEEDED, RESET_FAILED);
}

// Both event names are captured as views, so they must refer to text that outlives the dialog,
// such as constants.
ServiceDialog& LocalGameCenter::openView(std::string title, std::string_view opened, std::string_view closed) {
    ServiceDialog& dialog = ServiceDialog::open(std::move(title));
    dialog.addCloseButton();
    // The delay lets the caller fill the board before listeners hear that it is open.
    runtime().after(dialog, 0, [this, opened] { dispatchEventWith(opened); });
    dialog.addEventListener(ServiceDialog::CLOSED, *this, [this, closed] { dispatchEventWith(closed); });
    return dialog;
}

void LocalGameCenter::announceLater(std::string_view event) {
    runtime().after(*this, 0, [this, event] { dispatchEventWith(event); });
}

// Flushes at once and lets the result choose the event, so success is only announced after the
// store has reported it.
void LocalGameCenter::save(std::string_view succeeded, std::string_view failed) {
    announceLater(store().flush() ? succeeded : failed);
}

} // namespace scurrabel
