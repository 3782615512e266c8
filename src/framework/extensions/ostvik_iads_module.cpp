/*
 * Places a banner or a full-screen advertisement on the native stage and reports when one opens
 * and closes. `_bShow` holds the lasting wish to show the banner, while `placeBanner` alters what
 * is on stage now. Both advertisements feed their events into `setBegun`, whose single flag
 * decides when to dispatch a begin or finish event.
 */
#include "framework/extensions/ostvik_iads_module.h"

#include "framework/addons_events.h"
#include "framework/extensions/service_tools.h"
#include "framework/trace_module.h"

namespace scurrabel {
namespace {

bool setUp(const std::function<void()>& calls) {
    const auto error = errorOf(calls);
    if (error)
        logSystem("iAds::Error INI iAds System. Exctension should be in PACKAGE", *error);
    return !error;
}

} // namespace

void ZelkinOstvikIAdsModule::iniBannerAd(unsigned position) {
    if (position == noBannerPosition) {
        logSystem("iAds::Disabled");
        return;
    }
    setUp([&] {
        _ads = requireService<StageAdService>().createBanner(bannerEdgeAt(position));
        listenTo(*_ads, {StageAd::ACTION_COMPLETE});
        _ads->setOnStage(true);
        logSystem("Ostvik iAds::Initialised");
        // An earlier `hide` found no banner and could only record the wish, so it is carried out
        // here.
        if (!_bShow)
            hide();
    });
}

bool ZelkinOstvikIAdsModule::iniFullScreenAd() {
    return setUp([this] {
        _ads_intersitial = requireService<StageAdService>().createFullScreenAd();
        _ads_intersitial->setOnStage(true);
        logSystem("Ostvik iAds::Initialised");
        listenTo(*_ads_intersitial, {StageAd::ACTION_COMPLETE, StageAd::LOAD_FAILED, StageAd::UNLOAD});
    });
}

void ZelkinOstvikIAdsModule::hide() {
    _bShow = false;
    placeBanner(false);
}

void ZelkinOstvikIAdsModule::show() {
    _bShow = true;
    placeBanner(true);
}

void ZelkinOstvikIAdsModule::setTmpShow(bool shown) {
    if (_bShow)
        placeBanner(shown);
}

void ZelkinOstvikIAdsModule::placeBanner(bool onStage) {
    // `_ads` is tested first because `requireService` throws where there is no service; without a
    // banner that call is not reached.
    if (_ads && requireService<StageAdService>().supportsBanners())
        _ads->setOnStage(onStage);
}

void ZelkinOstvikIAdsModule::listenTo(StageAd& ad, std::initializer_list<std::string_view> endings) {
    ad.addEventListener(StageAd::ACTION_START, *this, [this] { setBegun(true); });
    for (const std::string_view ending : endings)
        ad.addEventListener(ending, *this, [this] { setBegun(false); });
}

void ZelkinOstvikIAdsModule::setBegun(bool begun) {
    using Events = ZelkinGameFrameworkAddonsEvents;
    // Repeated states stop here. A full-screen advertisement that reports completion and then
    // unloads announces one finish, and a load that fails while nothing has begun announces none.
    if (std::exchange(_bBegin, begun) == begun)
        return;
    logSystem(begun ? "iAds::Begin" : "iAds::Finished");
    dispatchEventWith(begun ? Events::IADS_BEGIN : Events::IADS_FINISHED);
}

} // namespace scurrabel
