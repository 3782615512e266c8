/*
 * Connects the game to the Android game services and guards the calls so that errors end in the
 * log. Initialisation reports back through an event; on success the sign-in listeners are added,
 * and the answer to the silent sign-in check decides whether the prompt is opened. Later calls
 * each ask the service afresh whether the player is signed in, since no sign-in state is kept
 * here.
 */
#include "framework/extensions/google_game_service_module.h"

#include "framework/addons.h"
#include "framework/extensions/service_tools.h"

namespace scurrabel {
namespace {

using Service = AndroidGamesService;

constexpr std::string_view errorLabel = "ZelkinGoogleGameServiceModule Error";

std::string_view nameOf(Service::Status status) {
    switch (status) {
    case Service::Status::Missing: return "GameServices.SERVICE_MISSING";
    case Service::Status::Updating: return "GameServices.SERVICE_UPDATING";
    case Service::Status::VersionUpdateRequired: return "GameServices.SERVICE_VERSION_UPDATE_REQUIRED";
    case Service::Status::Disabled: return "GameServices.SERVICE_DISABLED";
    case Service::Status::Invalid: return "GameServices.SERVICE_INVALID";
    // Success has no error name and falls through to the return below, so a good start is logged
    // with the result "null".
    case Service::Status::Success: break;
    }
    return "null";
}

} // namespace

void ZelkinGoogleGameServiceModule::init() {
    guarded("ZelkinGoogleGameServiceModule init Error", [this] {
        _service = &requireService<Service>();
        _service->initialise(!addons().debug);
        _service->addEventListener(Service::INITIALISED, *this,
                                   [this](const Event& event) { onInit(event.dataAs<Service::Status>()); });
    });
}

bool ZelkinGoogleGameServiceModule::isLogined() const {
    bool signedIn = false;
    // The error is dropped on purpose: if the service cannot be asked, the flag keeps its false
    // and the player counts as signed out. Before init the null pointer gives the same answer.
    errorOf([&] { signedIn = _service && _service->isSignedIn(); });
    return signedIn;
}

void ZelkinGoogleGameServiceModule::showAchievements() {
    guarded(errorLabel, [this] {
        if (require(_service).isSignedIn())
            _service->showAchievements();
        else
            _service->signIn();
    });
}

void ZelkinGoogleGameServiceModule::showLeaderboard(const std::string& id) {
    guarded(errorLabel, [&] {
        if (require(_service).isSignedIn())
            _service->showLeaderboard(id);
        else
            _service->signIn();
    });
}

void ZelkinGoogleGameServiceModule::submitScoreToLeaderBoard(const std::string& id, double score) {
    guarded(errorLabel, [&] {
        // A score sent while signed out is dropped without an event or a retry, so a caller that
        // needs it delivered must check isLogined first.
        if (require(_service).isSignedIn())
            _service->submitScore(id, score);
    });
}

void ZelkinGoogleGameServiceModule::takeAchievement(const std::string& id) {
    guarded(errorLabel, [&] {
        if (require(_service).isSignedIn())
            _service->unlockAchievement(id);
    });
}

void ZelkinGoogleGameServiceModule::onInit(Service::Status status) {
    // With any other status no sign-in listeners exist, so init never reaches the prompt.
    if (status == Service::Status::Success)
        listenToSignIn();
    trace("onInit result =", nameOf(status));
}

void ZelkinGoogleGameServiceModule::listenToSignIn() {
    _service->addEventListener(Service::SILENT_SIGN_IN_CHECKED, *this,
                               [this](const Event& event) { onSilentSignInChecked(event.dataAs<bool>()); });
    // Both the notification and the line are views; the listener keeps the line, so callers must
    // pass text that outlives it, as the literals below do.
    const auto report = [this](std::string_view notification, std::string_view line) {
        _service->addEventListener(notification, *this, [line](const Event& event) {
            // The pointer form of any_cast gives null instead of throwing when the event carries
            // no string, and then the line is logged alone.
            const auto* message = std::any_cast<std::string>(&event.data);
            trace(concat(line, message ? *message : ""));
        });
    };
    report(Service::SIGNED_IN, "onLoginSuccess");
    report(Service::SIGNED_OUT, "onLogout");
    report(Service::SIGN_IN_ERROR, "onLoginError: ");
    report(Service::SIGN_IN_CANCELLED, "onCanceled: ");
    report(Service::SETTINGS_DISMISSED, "onSettingWinDismissed");
    report(Service::AUTHORISED, "onAuth");
}

void ZelkinGoogleGameServiceModule::onSilentSignInChecked(bool possible) {
    trace("canDoSilentLogin =", possible);
    trace("There are two ways to sign in:");
    trace("true: the player has signed in before, and is connected without a prompt;");
    trace("false: the player is shown the sign-in prompt.");
    // When silent sign-in is possible no call is made here. The prompt needs its own guard because
    // this runs from a service event, outside the one in init.
    if (possible)
        trace("connecting to Game Services, please wait...");
    else
        guarded(errorLabel, [this] { _service->signIn(); });
}

} // namespace scurrabel
