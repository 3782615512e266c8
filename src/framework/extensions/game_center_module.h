#pragma once

#include "runtime/event_dispatcher.h"
#include "runtime/program.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scurrabel {

class GameCenterService;
class Sprite;
class ZelkinBusySprite;

/// Game Center on iOS. Every operation ends in one of the addons' "gamecenter_" events: without the service, at once
/// in its failure or view-closed event. A `target` receives the busy overlay; null stands for the GPU stage.
class ZelkinGameCenterModule : public EventDispatcher {
public:
    static ZelkinGameCenterModule& instance() { return Program::singleton<ZelkinGameCenterModule>(); }

    void ini();
    bool available() const;
    bool isUserAuthenticated() const;

    void showAchievements(Sprite* target = nullptr);
    void showLeaderBoard(const std::string& id, Sprite* target = nullptr);

    /// While the player is signed out, these three start a sign-in and wait for it, unless `with_out_login` is set.
    void takeAchievement(const std::string& id, double value, Sprite* target = nullptr, bool with_out_login = false);
    void submitScoreToLeaderBoard(const std::string& id, double score, Sprite* target = nullptr,
                                  bool with_out_login = false);
    void resetAchievements(Sprite* target = nullptr, bool with_out_login = false);

private:
    friend class Program;
    ZelkinGameCenterModule() = default;

    void listenToService();
    void login();
    void onLoginResult(bool signedIn);
    /// Whether the service can be called now. If not, the operation has been deferred or its failure announced.
    bool admit(bool with_out_login, std::string_view failure, std::function<void()> deferred);
    void addToStack(std::function<void()> operation);
    void checkSteck();
    void announce(std::string_view event);
    void iniBusyForm(Sprite* target);
    void disposeBusyForm();

    GameCenterService* _service = nullptr;
    /// What waits for the sign-in, oldest first.
    std::vector<std::function<void()>> _arrStack;
    std::shared_ptr<ZelkinBusySprite> _sprBusySprite;
};

} // namespace scurrabel
