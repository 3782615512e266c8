#pragma once

#include "runtime/extension.h"

#include <string>

namespace scurrabel {

/// Leaderboards and achievements on Android. Any call may throw.
class AndroidGamesService : public Extension {
public:
    static constexpr std::string_view NAME = "AndroidGames";

    enum class Status { Success, Missing, Updating, VersionUpdateRequired, Disabled, Invalid };

    /// The data is a `Status`.
    static constexpr std::string_view INITIALISED = "initialised";
    /// The data is a `bool`: whether the player can be signed in without a prompt.
    static constexpr std::string_view SILENT_SIGN_IN_CHECKED = "silentSignInChecked";
    static constexpr std::string_view SIGNED_IN = "signedIn";
    static constexpr std::string_view SIGNED_OUT = "signedOut";
    static constexpr std::string_view AUTHORISED = "authorised";
    static constexpr std::string_view SETTINGS_DISMISSED = "settingsDismissed";
    /// The data of both is a message, a `std::string`.
    static constexpr std::string_view SIGN_IN_ERROR = "signInError";
    static constexpr std::string_view SIGN_IN_CANCELLED = "signInCancelled";

    virtual void initialise(bool production) = 0;
    virtual void signIn() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void submitScore(const std::string& leaderboardId, double score) = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;
};

} // namespace scurrabel
