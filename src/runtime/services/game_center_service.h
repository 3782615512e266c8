#pragma once

#include "runtime/extension.h"

#include <cstdint>
#include <string>

namespace scurrabel {

/// Leaderboards and achievements on iOS. A sign-in, a view, a report and a reset each end in one of their events,
/// after the call that started them has returned.
class GameCenterService : public Extension {
public:
    static constexpr std::string_view NAME = "GameCenter";

    static constexpr std::string_view AUTH_SUCCEEDED = "authSucceeded";
    static constexpr std::string_view AUTH_FAILED = "authFailed";
    static constexpr std::string_view LEADERBOARD_OPENED = "leaderboardOpened";
    static constexpr std::string_view LEADERBOARD_CLOSED = "leaderboardClosed";
    static constexpr std::string_view ACHIEVEMENTS_OPENED = "achievementsOpened";
    static constexpr std::string_view ACHIEVEMENTS_CLOSED = "achievementsClosed";
    static constexpr std::string_view SCORE_SUCCEEDED = "scoreSucceeded";
    static constexpr std::string_view SCORE_FAILED = "scoreFailed";
    static constexpr std::string_view ACHIEVEMENT_SUCCEEDED = "achievementSucceeded";
    static constexpr std::string_view ACHIEVEMENT_FAILED = "achievementFailed";
    static constexpr std::string_view RESET_SUCCEEDED = "resetSucceeded";
    static constexpr std::string_view RESET_FAILED = "resetFailed";

    /// A fixed property of the device.
    virtual bool isAvailable() const = 0;
    virtual bool hasAchievementBanners() const = 0;
    virtual void enableAchievementBanners() = 0;
    virtual void authenticate() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void reportAchievement(const std::string& achievementId, double percent) = 0;
    virtual void reportScore(std::int32_t score, const std::string& leaderboardId) = 0;
    virtual void resetAchievements() = 0;
};

} // namespace scurrabel
