/*
 * Turns a notification type and a number into a local notification with translated text. The
 * constructor looks up the service and listens for its events, which are merely logged;
 * `sendNotification` then finds the type in the table of wordings, composes the message and posts
 * it. Without the service, sending still logs and returns its argument.
 */
#include "framework/extensions/notification_module.h"

#include "framework/addons_events.h"
#include "framework/extensions/service_tools.h"
#include "framework/localisation/addons_localisation.h"
#include "framework/trace_module.h"
#include "runtime/services/notification_services.h"

namespace scurrabel {
namespace {

struct Wording {
    std::string_view type;
    int titlePhrase;
    int bodyPhrase;
};

// A type missing from this table is not posted, so a new kind of notification needs a row here and
// its two phrases in the translations.
constexpr Wording wordings[] = {
    {ZelkinGameFrameworkAddonsEvents::NOTIFICATION_NEW_GAMES, 1, 2},
    {ZelkinGameFrameworkAddonsEvents::NOTIFICATION_NEW_GAME_VERSION, 3, 4},
};

LocalNotification compose(const Wording& wording, unsigned badgeNumber) {
    using Phrases = ZelkinGameFrameworkAddonsLocalisation;
    const std::string title = Phrases::getTranslationById(wording.titlePhrase);
    return {.tickerText = title,
            .title = title,
            .body = Phrases::getTranslationById(wording.bodyPhrase),
            .actionLabel = "Open",
            .alertPolicy = LocalNotification::AlertPolicy::EachNotification,
            .cancelOnSelect = false,
            .hasAction = true,
            .icon = LocalNotification::Icon::Alert,
            .badgeNumber = badgeNumber,
            .ongoing = true,
            .playSound = true,
            .repeatAlertUntilAcknowledged = true,
            .vibrate = true};
}

} // namespace

ZelkinNotificationModule::ZelkinNotificationModule() {
    // `requireService` throws before the assignment when the service is missing, so `_service`
    // stays null and no listener is added.
    if (const auto error = errorOf([this] { _service = &requireService<LocalNotificationService>(); })) {
        logSystem(*error);
        logSystem("Error INI Notification System. Exctension should be in PACKAGE");
        return;
    }
    _service->addEventListener(LocalNotificationService::ACTION, *this, [](const Event& event) {
        logSystem("Notification action received. Type: " + event.dataAs<std::string>());
    });
    _service->addEventListener(LocalNotificationService::STATUS, *this,
                               [] { logSystem("Notification status event received!"); });
}

unsigned ZelkinNotificationModule::sendNotification(std::string_view type, unsigned index) {
    logSystem("sendNotification", type, index);
    // With the new-games type and index 3, phrases 1 and 2 are posted under badge 3, and 3 is
    // returned.
    for (const Wording& wording : wordings)
        if (_service && wording.type == type)
            _service->post(type, compose(wording, index));
    return index;
}

} // namespace scurrabel
