/*
 * Passes the game's Game Center calls to the iOS service and turns the service's results into the
 * addons' events. Setup finds the service, starts a sign-in and registers the listeners; from then
 * on results travel through the relay table to announce, which logs and dispatches them. Reports
 * and resets asked for while the player is signed out wait in a queue, and the next sign-in
 * answer, good or bad, runs that queue. Views and resets share a single busy overlay, which a
 * closing event, a reset result or a sign-in answer takes down.
 */
#include "framework/extensions/game_center_module.h"

#include "framework/addons.h"
#include "framework/addons_events.h"
#include "framework/extensions/service_tools.h"
#include "framework/trace_module.h"
#include "framework/view/busy_sprite.h"
#include "runtime/services/game_center_service.h"

#include <algorithm>
#include <limits>

namespace scurrabel {
namespace {

using Events = ZelkinGameFrameworkAddonsEvents;
using Service = GameCenterService;

struct Relay {
    std::string_view result;
    std::string_view event;
    bool endsBusyForm = false;
};

// The listeners keep references to these entries, so the table must live as long as the program
// does. The flag belongs on results that end an operation which put up the overlay; score and
// achievement reports put up none.
constexpr Relay relays[] = {
    {Service::LEADERBOARD_OPENED, Events::GAMECENTER_LEADERBOARD_VIEW_OPENED},
    {Service::LEADERBOARD_CLOSED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED, true},
    {Service::ACHIEVEMENTS_OPENED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED},
    {Service::ACHIEVEMENTS_CLOSED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED, true},
    {Service::SCORE_SUCCEEDED, Events::GAMECENTER_SCORE_REPORT_SUCCEEDED},
    {Service::SCORE_FAILED, Events::GAMECENTER_SCORE_REPORT_FAILED},
    {Service::ACHIEVEMENT_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED},
    {Service::ACHIEVEMENT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED},
    {Service::RESET_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED, true},
    {Service::RESET_FAILED, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED, true},
};

// Looks up the outgoing event, not the service result, because announce also receives failures
// that never came from the service.
bool endsBusyForm(std::string_view event) {
    return std::any_of(std::begin(relays), std::end(relays),
                       [&](const Relay& relay) { return relay.event == event && relay.endsBusyForm; });
}

std::int32_t wholeScore(double score) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The clamp comes before the cast because converting a double outside the integer's range is
    // undefined: 3e9 becomes 2147483647, and 12.9 is cut to 12. NaN would pass through the clamp
    // unchanged, so it is turned into 0 first.
    return std::isnan(score) ? 0 : static_cast<std::int32_t>(std::clamp<double>(score, Limits::min(), Limits::max()));
}

} // namespace

void ZelkinGameCenterModule::ini() {
    // The service pointer is stored before the steps that can fail, so an error in the banners or
    // the sign-in is logged and an available service still gets its listeners below.
    const auto error = errorOf([this] {
        _service = &requireService<Service>();
        if (_service->hasAchievementBanners())
            _service->enableAchievementBanners();
        login();
    });
    if (error) {
        logSystem(*error);
        logSystem("GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE");
    }
    if (available())
        listenToService();
}

bool ZelkinGameCenterModule::available() const {
    return _service && _service->isAvailable();
}

bool ZelkinGameCenterModule::isUserAuthenticated() const {
    return available() && _service->isAuthenticated();
}

void ZelkinGameCenterModule::showAchievements(Sprite* target) {
    logSystem("GameCenter::showAchievements");
    // Availability is the sole condition here: unlike the reports, a view is requested from the
    // service even while the player is signed out.
    if (!available()) {
        announce(Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED);
        return;
    }
    addons().trackEvent("gamecenter_view_medals");
    iniBusyForm(target);
    _service->showAchievements();
}

void ZelkinGameCenterModule::showLeaderBoard(const std::string& id, Sprite* target) {
    logSystem("GameCenter::showLeaderBoard", id);
    if (!available()) {
        announce(Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED);
        return;
    }
    addons().trackEvent("gamecenter_view_leaderboard_" + id);
    iniBusyForm(target);
    _service->showLeaderboard(id);
}

void ZelkinGameCenterModule::takeAchievement(const std::string& id, double value, Sprite* /*target*/,
                                             bool with_out_login) {
    logSystem("GameCenter::takeAchievement", id, value);
    // The retry passes true for with_out_login, so if the sign-in fails the second pass announces
    // the failure instead of queueing itself and signing in again without end.
    const auto again = [this, id, value] { takeAchievement(id, value, nullptr, true); };
    if (!admit(with_out_login, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED, again))
        return;
    addons().trackEvent("gamecenter_take_medal_" + id);
    _service->reportAchievement(id, value);
}

void ZelkinGameCenterModule::submitScoreToLeaderBoard(const std::string& id, double score, Sprite* /*target*/,
                                                      bool with_out_login) {
    logSystem("GameCenter::submitScoreToLeaderBoard", id, score);
    const auto again = [this, id, score] { submitScoreToLeaderBoard(id, score, nullptr, true); };
    if (!admit(with_out_login, Events::GAMECENTER_SCORE_REPORT_FAILED, again))
        return;
    addons().trackEvent("gamecenter_submit_score_" + id);
    _service->reportScore(wholeScore(score), id);
}

void ZelkinGameCenterModule::resetAchievements(Sprite* target, bool with_out_login) {
    logSystem("GameCenter::resetAchievements");
    // The overlay goes up before the sign-in check so that it also covers the wait. A sign-in
    // answer removes it, which is why the retry carries the target along and puts it up again.
    iniBusyForm(target);
    const auto again = [this, place = Ref<Sprite>(target)] { resetAchievements(place.get(), true); };
    if (!admit(with_out_login, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED, again))
        return;
    addons().trackEvent("gamecenter_reset_medals");
    _service->resetAchievements();
}

void ZelkinGameCenterModule::listenToService() {
    _service->addEventListener(Service::AUTH_SUCCEEDED, *this, [this] { onLoginResult(true); });
    _service->addEventListener(Service::AUTH_FAILED, *this, [this] { onLoginResult(false); });
    for (const Relay& relay : relays)
        _service->addEventListener(relay.result, *this, [this, &relay] { announce(relay.event); });
}

void ZelkinGameCenterModule::login() {
    logSystem("GameCenter::User is not login. Trying to login...");
    if (available())
        _service->authenticate();
    else
        onLoginResult(false);
}

void ZelkinGameCenterModule::onLoginResult(bool signedIn) {
    addons().trackEvent(signedIn ? "gamecenter_logined" : "gamecenter_logout");
    // The overlay must go before the queue runs: a deferred reset puts up a new one, which the
    // reverse order would remove at once.
    disposeBusyForm();
    if (signedIn)
        logSystem(concat("GameCenter::", Service::AUTH_SUCCEEDED));
    else
        logSystem("GameCenter::", Service::AUTH_FAILED);
    checkSteck();
}

// A signed-out first attempt is queued and returns false with no event yet; the same operation,
// run again after a failed sign-in, arrives with with_out_login set and ends in its failure event.
bool ZelkinGameCenterModule::admit(bool with_out_login, std::string_view failure, std::function<void()> deferred) {
    if (isUserAuthenticated())
        return true;
    if (available() && !with_out_login)
        addToStack(std::move(deferred));
    else
        announce(failure);
    return false;
}

void ZelkinGameCenterModule::addToStack(std::function<void()> operation) {
    _arrStack.push_back(std::move(operation));
    // The first waiting operation starts the sign-in and later ones join it, so three requests in
    // a row cause one. The push comes first because login can answer at once and run the queue.
    if (_arrStack.size() == 1)
        login();
}

void ZelkinGameCenterModule::checkSteck() {
    // The queue is emptied before it runs, so an operation added meanwhile goes into a fresh
    // vector and does not disturb this loop. Errors are caught one operation at a time, so one
    // failure does not hold back the rest.
    for (const auto& operation : std::exchange(_arrStack, {}))
        if (const auto error = errorOf(operation))
            logSystem(*error);
}

void ZelkinGameCenterModule::announce(std::string_view event) {
    // Done before the dispatch, so that a listener which opens another view in response gets an
    // overlay of its own.
    if (endsBusyForm(event))
        disposeBusyForm();
    logSystem(concat("GameCenter::", event));
    dispatchEventWith(event);
}

void ZelkinGameCenterModule::iniBusyForm(Sprite* target) {
    // While an overlay is up, a further request keeps it where it is and its own target is
    // ignored.
    if (!_sprBusySprite)
        _sprBusySprite = ZelkinBusySprite::create(target);
}

void ZelkinGameCenterModule::disposeBusyForm() {
    if (const auto overlay = std::exchange(_sprBusySprite, nullptr))
        overlay->dispose();
}

} // namespace scurrabel
