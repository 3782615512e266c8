/*
 * Starts the push service, asks it for a registration id and hands each id that arrives to the
 * caller's handler. The id is kept until the service reports the device unregistered; errors and
 * messages are merely logged.
 */
#include "framework/extensions/gcm_module.h"

#include "framework/addons.h"
#include "framework/extensions/service_tools.h"
#include "runtime/services/notification_services.h"

namespace scurrabel {

void ZelkinGCMModule::init(const std::string& androidSenderId, const std::string& iosSenderId, bool /*sandbox*/,
                           Handler handler) {
    _handler = std::move(handler);
    guarded("ZelkinGCMModule Error", [&] {
        auto& service = requireService<PushService>();
        service.setSandbox(addons().debug);
        service.start(androidSenderId, iosSenderId);
        // Stored after the start, so a first init that fails leaves isSupport false and clearBadge
        // without effect.
        _ex = &service;
        // The listeners must be in place before registration is requested below, or an early
        // answer would be lost.
        listenToService();
        trace("GCM regId =", masked(service.registrationId()));
        service.requestRegistration();
    });
}

void ZelkinGCMModule::clearBadge() {
    if (isSupport())
        _ex->setBadge(0);
}

void ZelkinGCMModule::listenToService() {
    // Without this, a second init would leave two sets of listeners and answer the handler twice
    // for one id.
    _ex->removeEventListeners(*this);
    _ex->addEventListener(PushService::REGISTERED, *this, [this](const Event& event) {
        _currentRegId = event.dataAs<std::string>();
        trace("GCM  onRegistered:", masked(*_currentRegId));
        answer(_handler, *_currentRegId);
    });
    _ex->addEventListener(PushService::UNREGISTERED, *this, [this](const Event& event) {
        _currentRegId.reset();
        trace("GCM  onUnregistered:", masked(event.dataAs<std::string>()));
    });
    _ex->addEventListener(PushService::FAILED, *this,
                          [](const Event& event) { trace("GCM onError:", event.dataAs<std::string>()); });
    _ex->addEventListener(PushService::MESSAGE, *this,
                          [](const Event& event) { trace("GCM  onMessage:", event.dataAs<std::string>()); });
}

} // namespace scurrabel
