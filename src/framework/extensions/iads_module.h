#pragma once

#include "runtime/event_dispatcher.h"
#include "runtime/program.h"

namespace scurrabel {

class SystemAdService;

/// The banners and interstitials of iOS itself. What happens to them is announced as the addons' "iads_" events.
class ZelkinIAdsModule : public EventDispatcher {
public:
    static ZelkinIAdsModule& instance() { return Program::singleton<ZelkinIAdsModule>(); }

    /// Position 0 is no banner, 1 the top and any other the bottom.
    void iniBannerAd(unsigned position);
    /// Whether an interstitial was asked for. A device that has none gets a top banner instead.
    bool iniFullScreenAd();

    void hideBanner();
    void showBanner();
    void destroyBannerAd();

private:
    friend class Program;
    ZelkinIAdsModule() = default;

    /// Starts the service at first use; throws when there is none.
    SystemAdService& service();
    bool bannerAvailable() const;
    void listenToBanner();
    void listenToInterstitial();
    /// Each of these two replaces the module's earlier listener for that event.
    void listen(std::string_view serviceEvent, std::function<void(const Event&)> listener);
    void relay(std::string_view serviceEvent, std::string_view ownEvent);
    void setUp(const std::function<void()>& calls);

    SystemAdService* _iAd = nullptr;
    /// A banner's action is running inside the application.
    bool _bBegin = false;
};

} // namespace scurrabel
