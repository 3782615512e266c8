#pragma once

#include "runtime/services/game_center_service.h"

#include <functional>

namespace scurrabel {

class ServiceDialog;
class Store;

/// Keeps the medals and the best scores in a store on this machine, and shows them.
class LocalGameCenter : public GameCenterService {
public:
    static constexpr std::string_view storeName = "local_game_center";

    bool isAvailable() const override { return true; }
    bool hasAchievementBanners() const override { return true; }
    void enableAchievementBanners() override { _banners = true; }
    void authenticate() override;
    bool isAuthenticated() const override { return _signedIn; }
    void showAchievements() override;
    /// The one view holds the scores of every leaderboard.
    void showLeaderboard(const std::string& leaderboardId) override;
    void reportAchievement(const std::string& achievementId, double percent) override;
    void reportScore(std::int32_t score, const std::string& leaderboardId) override;
    void resetAchievements() override;

    /// Hears every achievement that is reported, also one that was won before.
    std::function<void(const std::string& achievementId)> onAchievement;

private:
    ServiceDialog& openView(std::string title, std::string_view opened, std::string_view closed);
    void announceLater(std::string_view event);
    void save(std::string_view succeeded, std::string_view failed);

    bool _signedIn = false;
    bool _banners = false;
};

} // namespace scurrabel
