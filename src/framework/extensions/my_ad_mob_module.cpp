/*
 * Runs banners and full-screen advertisements through the registered `InterstitialAdService`.
 * `init` stores the service pointer once the network has started, and the other methods test it
 * through `isSupport` before they touch the network. A finished or refused showing requests the
 * next picture, so that a later call can find one loaded.
 */
#include "framework/extensions/my_ad_mob_module.h"

#include "runtime/services/ad_network_services.h"

namespace scurrabel {

bool ZelkinMyAdMobModule::init(const Id& appId, const Id& bannerId, const Id& interstitialId) {
    guarded("Erro init Admob", [&] {
        auto& network = requireService<InterstitialAdService>();
        network.start(appId);
        // Kept as soon as `start` returns, so an error in the set-up below is logged but leaves
        // the module supported.
        _network = &network;
        if (!bannerId && !interstitialId)
            return;
        if (bannerId)
            network.setUpBanner(*bannerId, InterstitialAdService::BannerSize::Standard);
        if (interstitialId) {
            network.setUpInterstitial(*interstitialId);
            initNewInterstitialBanner();
        }
        network.addEventListener(InterstitialAdService::LOADED, *this, [] { trace("AD_LOADED"); });
        network.addEventListener(InterstitialAdService::FAILED, *this, [] { trace("AD_FAILED"); });
    });
    return false;
}

void ZelkinMyAdMobModule::showIntersitial(const OutcomeHandler& handler) {
    const auto finish = [this, handler](bool shown) {
        answer(handler, shown);
        initNewInterstitialBanner();
    };
    if (!isSupport() || !_network->isInterstitialLoaded()) {
        finish(false);
        return;
    }
    // Listening starts before the picture is shown, so an event raised during that call still
    // counts.
    awaitOutcome(*_network, *this,
                 {{InterstitialAdService::CLOSED, true},
                  {InterstitialAdService::FAILED, false},
                  {InterstitialAdService::LEFT_APPLICATION, true}},
                 [finish](bool shown, const Event&) { finish(shown); });
    _network->showInterstitial();
}

void ZelkinMyAdMobModule::initNewInterstitialBanner() {
    if (isSupport())
        errorOf([this] { _network->loadInterstitial(); });
}

void ZelkinMyAdMobModule::hideBanner() {
    if (isSupport())
        errorOf([this] { _network->disposeBanner(); });
}

} // namespace scurrabel
