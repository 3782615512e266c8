#pragma once

#include "runtime/program.h"
#include "runtime/services/android_games_service.h"

namespace scurrabel {

/// The game services on Android. Errors are written to the log and never reach the caller.
class ZelkinGoogleGameServiceModule : public EventDispatcher {
public:
    static ZelkinGoogleGameServiceModule& instance() { return Program::singleton<ZelkinGoogleGameServiceModule>(); }

    /// Starts the service and signs the player in, silently if that can be done.
    void init();
    bool isLogined() const;

    /// While the player is signed out, these two open the sign-in prompt instead.
    void showAchievements();
    void showLeaderboard(const std::string& id);

    /// While the player is signed out, these two do nothing.
    void submitScoreToLeaderBoard(const std::string& id, double score);
    void takeAchievement(const std::string& id);

private:
    friend class Program;
    ZelkinGoogleGameServiceModule() = default;

    void onInit(AndroidGamesService::Status status);
    void listenToSignIn();
    void onSilentSignInChecked(bool possible);

    AndroidGamesService* _service = nullptr;
};

} // namespace scurrabel
