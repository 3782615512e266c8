/*
 * Puts up iOS banners and interstitials and translates the service's events into the addons' ones.
 * Both setup calls run inside setUp, which turns an error into a log line and a failure event. The
 * service is started on first need, and listeners are registered before an advertisement is
 * requested so that its first events are heard.
 */
#include "framework/extensions/iads_module.h"

#include "framework/addons_events.h"
#include "framework/extensions/service_tools.h"
#include "framework/trace_module.h"
#include "runtime/services/ios_ad_services.h"

namespace scurrabel {
namespace {

using Events = ZelkinGameFrameworkAddonsEvents;

} // namespace

void ZelkinIAdsModule::iniBannerAd(unsigned position) {
    // Returns before the service is touched, so this position neither starts it nor removes a
    // banner that is already up.
    if (position == noBannerPosition) {
        logSystem("iAds::Disabled");
        return;
    }
    setUp([&] {
        listenToBanner();
        service().createBanner(bannerEdgeAt(position), SystemAdService::ContentSize::PortraitAndLandscape);
        logSystem("iAds::Initialised");
    });
}

bool ZelkinIAdsModule::iniFullScreenAd() {
    bool requested = false;
    setUp([&] {
        if (!service().hasInterstitials()) {
            // The nested call has its own setUp and handles its own errors, so a failure there is
            // announced once. The result stays false, since no interstitial was requested.
            iniBannerAd(topBannerPosition);
            return;
        }
        listenToInterstitial();
        service().loadInterstitial(true);
        logSystem("iAds::Initialised");
        requested = true;
    });
    return requested;
}

void ZelkinIAdsModule::hideBanner() {
    // Hiding, showing and destroying do not start the service; before a successful setup they do
    // nothing.
    if (bannerAvailable())
        _iAd->setBannerVisible(false, true);
}

void ZelkinIAdsModule::showBanner() {
    if (bannerAvailable())
        _iAd->setBannerVisible(true, true);
}

void ZelkinIAdsModule::destroyBannerAd() {
    if (bannerAvailable())
        _iAd->destroyBanner();
}

SystemAdService& ZelkinIAdsModule::service() {
    if (!_iAd) {
        auto& found = requireService<SystemAdService>();
        found.start();
        // Stored after start has returned, so if starting throws, the next call tries again.
        _iAd = &found;
    }
    return *_iAd;
}

bool ZelkinIAdsModule::bannerAvailable() const {
    return _iAd && _iAd->isAvailable();
}

void ZelkinIAdsModule::listenToBanner() {
    listen(SystemAdService::BANNER_ACTION_BEGIN, [this](const Event& event) {
        const bool leavesApplication = event.dataAs<bool>();
        // An action that leaves the application is not announced, and the flag stays unset, so its
        // finish is silent too. Listeners thus get a finish only after a begin.
        if (leavesApplication)
            return;
        _bBegin = true;
        dispatchEventWith(Events::IADS_BEGIN);
    });
    listen(SystemAdService::BANNER_ACTION_FINISHED, [this](const Event&) {
        if (std::exchange(_bBegin, false))
            dispatchEventWith(Events::IADS_FINISHED);
    });
    relay(SystemAdService::BANNER_LOADED, Events::IADS_LOADED);
    relay(SystemAdService::BANNER_FAILED, Events::IADS_FAILED);
}

void ZelkinIAdsModule::listenToInterstitial() {
    relay(SystemAdService::INTERSTITIAL_ACTION_BEGIN, Events::IADS_INTERSITIALS_BEGIN);
    relay(SystemAdService::INTERSTITIAL_ACTION_FINISHED, Events::IADS_INTERSITIALS_FINISHED);
    relay(SystemAdService::INTERSTITIAL_LOADED, Events::IADS_LOADED);
    relay(SystemAdService::INTERSTITIAL_FAILED, Events::IADS_FAILED);
}

void ZelkinIAdsModule::listen(std::string_view serviceEvent, std::function<void(const Event&)> listener) {
    // Removing first keeps a repeated setup from dispatching the same event twice.
    service().removeEventListener(serviceEvent, *this);
    service().addEventListener(serviceEvent, *this, std::move(listener));
}

void ZelkinIAdsModule::relay(std::string_view serviceEvent, std::string_view ownEvent) {
    listen(serviceEvent, [this, ownEvent](const Event&) { dispatchEventWith(ownEvent); });
}

void ZelkinIAdsModule::setUp(const std::function<void()>& calls) {
    if (const auto error = errorOf(calls)) {
        logSystem("iAds::Error INI iAds System. Exctension should be in PACKAGE", *error);
        dispatchEventWith(Events::IADS_FAILED);
    }
}

} // namespace scurrabel
