/*
 * Holds the texts and conditions for a request to rate the game, and declares the abstract service
 * that makes it. The calls themselves return nothing; the player's answer has one of the three
 * names declared in the service.
 */
#pragma once

#include "runtime/extension.h"

#include <string>

namespace scurrabel {

struct RatePromptSettings {
    enum class AppStore { Default, GooglePlay };

    int daysUntilPrompt = 0;
    int launchesUntilPrompt = 0;
    int remindPeriodDays = 0;
    bool promptAutomatically = true;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string remindLabel;
    std::string declineLabel;
    bool promptAgainForNewVersion = false;
    bool onlyIfLatestVersion = true;
    AppStore store = AppStore::Default;
};

/// Asks the player to rate the game in the device's store.
class RatePromptService : public Extension {
public:
    static constexpr std::string_view NAME = "RatePrompt";

    /// The player's three answers.
    static constexpr std::string_view RATED = "rated";
    static constexpr std::string_view DECLINED = "declined";
    static constexpr std::string_view REMIND_LATER = "remindLater";

    /// May throw.
    virtual void initialise() = 0;
    // Takes all the settings at once, so a caller changes the fields that should differ from their
    // defaults and passes the struct.
    virtual void startMonitoring(const RatePromptSettings& settings) = 0;
    virtual void showPrompt() = 0;
};

} // namespace scurrabel
