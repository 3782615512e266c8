#pragma once

#include "runtime/extension.h"

#include <string>

namespace scurrabel {

struct LocalNotification {
    enum class AlertPolicy { FirstNotification, EachNotification };
    enum class Icon { Information, Alert };

    std::string tickerText;
    std::string title;
    std::string body;
    std::string actionLabel;
    AlertPolicy alertPolicy = AlertPolicy::FirstNotification;
    bool cancelOnSelect = true;
    bool hasAction = false;
    Icon icon = Icon::Information;
    unsigned badgeNumber = 0;
    bool ongoing = false;
    bool playSound = false;
    bool repeatAlertUntilAcknowledged = false;
    bool vibrate = false;
};

class LocalNotificationService : public Extension {
public:
    static constexpr std::string_view NAME = "LocalNotifications";

    /// The player acted on a notification; the data is its code, a `std::string`.
    static constexpr std::string_view ACTION = "action";
    static constexpr std::string_view STATUS = "status";

    virtual void post(std::string_view code, const LocalNotification& notification) = 0;
};

/// Registers the device for notifications that a server sends.
class PushService : public Extension {
public:
    static constexpr std::string_view NAME = "Push";

    /// The data of each is a `std::string`; of the first two, the registration id.
    static constexpr std::string_view REGISTERED = "registered";
    static constexpr std::string_view UNREGISTERED = "unregistered";
    static constexpr std::string_view FAILED = "failed";
    static constexpr std::string_view MESSAGE = "message";

    virtual void setSandbox(bool sandbox) = 0;
    /// Throws where the device cannot receive such notifications.
    virtual void start(const std::string& androidSenderId, const std::string& iosSenderId) = 0;
    virtual std::string registrationId() const = 0;
    virtual void requestRegistration() = 0;
    virtual void setBadge(int number) = 0;
};

} // namespace scurrabel
