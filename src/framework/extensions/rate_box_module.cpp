/*
 * Counts the starts of the game in local storage and offers a rating prompt once the count is high
 * enough. `ini` raises the count and, from the threshold on, calls `arm`, which adds the answer
 * listeners and starts monitoring. `rate` opens the prompt, and an answer disarms it and stores a
 * lower count, so the following starts have to climb back to the threshold.
 */
#include "framework/extensions/rate_box_module.h"

#include "framework/addons.h"
#include "framework/extensions/service_tools.h"
#include "framework/localisation/addons_localisation.h"
#include "framework/trace_module.h"
#include "runtime/parse.h"
#include "runtime/services/rate_prompt_service.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

constexpr std::string_view openedKey = "opened";
constexpr double firstArmedStart = 3;

struct Answer {
    std::string_view event;
    std::string_view logLine;
    std::string_view trackingName;
    /// The count of starts from which the prompt has to work its way up again.
    double opened;
};

// `ini` adds 1 per start, so from -3 the count runs -2, -1, 0, 1, 2, 3 and the prompt is armed on
// the sixth start after a reminder; from -1000 it takes 1003 starts.
constexpr Answer answers[] = {
    {RatePromptService::RATED, "RateBox: onUserAttemptToRate", "ratebox_attempt", -1000},
    {RatePromptService::DECLINED, "RateBox: onUserDeclineToRate", "ratebox_decline", -1000},
    {RatePromptService::REMIND_LATER, "RateBox: onUserRemindedToRate", "ratebox_reminded", -3},
};

RatePromptSettings promptSettings() {
    using Phrases = ZelkinGameFrameworkAddonsLocalisation;
    using AppStore = RatePromptSettings::AppStore;
    return {.daysUntilPrompt = 5,
            .launchesUntilPrompt = 5,
            .remindPeriodDays = 1,
            .promptAutomatically = false,
            .title = Phrases::getTranslationByWordId("ratebox-title"),
            .message = Phrases::getTranslationByWordId("ratebox-message"),
            .rateLabel = Phrases::getTranslationByWordId("ratebox-rate-now"),
            .remindLabel = Phrases::getTranslationByWordId("ratebox-not-now"),
            .declineLabel = Phrases::getTranslationByWordId("ratebox-dont-ask-again"),
            .promptAgainForNewVersion = true,
            .onlyIfLatestVersion = false,
            .store = addons().isAndroid() ? AppStore::GooglePlay : AppStore::Default};
}

} // namespace

void ZelkinRateBoxModule2::ini() {
    const auto error = errorOf([this] {
        auto& service = requireService<RatePromptService>();
        const Json& stored = addons().getLocalStore(openedKey);
        // With no number stored, this is start 1. The count is saved before `initialise`, so a
        // start whose initialisation fails still counts, while one without the service does not.
        setOpened(stored.is_number() ? stored.get<double>() + 1 : 1);
        service.initialise();
        // Set after `initialise`, so `inited` stays false if that throws, and before `arm`, which
        // uses the pointer.
        _service = &service;
        if (_opened >= firstArmedStart)
            arm();
    });
    if (error)
        logSystem("RateBox::Error INI RateBox System. Exctension should be in PACKAGE", *error);
}

void ZelkinRateBoxModule2::rate(bool hard) {
    logSystem("RateBox: rate");
    if (!inited() || !(_available || hard))
        return;
    addons().trackEvent("ratebox_open");
    _service->showPrompt();
}

void ZelkinRateBoxModule2::arm() {
    _available = true;
    // The lambdas may hold `given` by reference because `answers` lives as long as the program.
    for (const Answer& given : answers)
        _service->addEventListener(given.event, *this, [this, &given] {
            logSystem(given.logLine);
            addons().trackEvent(given.trackingName);
            _available = false;
            setOpened(given.opened);
        });
    _service->startMonitoring(promptSettings());
}

void ZelkinRateBoxModule2::setOpened(double opened) {
    _opened = opened;
    addons().setLocalStore(openedKey, opened);
}

} // namespace scurrabel
