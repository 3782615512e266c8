#pragma once

#include "runtime/event_dispatcher.h"
#include "runtime/program.h"

#include <functional>
#include <optional>
#include <string>

namespace scurrabel {

class PushService;

/// Registers the device for push notifications, and keeps the id by which the player server knows it.
class ZelkinGCMModule : public EventDispatcher {
public:
    using Handler = std::function<void(const std::string& regId)>;

    static ZelkinGCMModule& instance() { return Program::singleton<ZelkinGCMModule>(); }

    /// The handler hears every new id. Whatever `sandbox` says, the sandbox follows the addons' debug flag.
    void init(const std::string& androidSenderId, const std::string& iosSenderId, bool sandbox = true,
              Handler handler = {});
    bool isSupport() const { return _ex != nullptr; }
    const std::optional<std::string>& getRegId() const { return _currentRegId; }
    void clearBadge();

private:
    friend class Program;
    ZelkinGCMModule() = default;

    void listenToService();

    PushService* _ex = nullptr;
    std::optional<std::string> _currentRegId;
    Handler _handler;
};

} // namespace scurrabel
