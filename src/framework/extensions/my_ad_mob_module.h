#pragma once

#include "framework/extensions/service_tools.h"

namespace scurrabel {

class InterstitialAdService;

/// The mediator's network of full-screen pictures. It keeps one loaded ahead.
class ZelkinMyAdMobModule : public EventDispatcher {
public:
    using Id = std::optional<std::string>;

    static ZelkinMyAdMobModule& instance() { return Program::singleton<ZelkinMyAdMobModule>(); }

    /// Always gives false; `isSupport` tells whether the network has started.
    bool init(const Id& appId, const Id& bannerId = {}, const Id& interstitialId = {});
    bool isSupport() const { return _network != nullptr; }

    /// The handler hears whether an advertisement was shown: at once when none is loaded.
    void showIntersitial(const OutcomeHandler& handler = {});
    void initNewInterstitialBanner();
    void hideBanner();

private:
    friend class Program;
    ZelkinMyAdMobModule() = default;

    InterstitialAdService* _network = nullptr;
};

} // namespace scurrabel
