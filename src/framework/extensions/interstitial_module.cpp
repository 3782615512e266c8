/*
 * Loads the advertising settings for this version of the game, starts both networks and then
 * serves requests for a full-screen advertisement. A request must first pass the time limit; a
 * weighted draw then picks the network to try first, and the other is asked if that one shows
 * nothing. The time limit counts from the last request that led to an advertisement.
 */
#include "framework/extensions/interstitial_module.h"

#include "framework/addons.h"
#include "framework/addons_events.h"
#include "framework/extensions/my_ad_mob_module.h"
#include "framework/extensions/unity3d_ads_module.h"
#include "framework/trace_module.h"

namespace scurrabel {
namespace {

pugi::xml_node itemForThisVersion(const pugi::xml_document& settings) {
    // Versions are compared as exact text and the first match wins. Without a match the empty node
    // leaves the settings at their defaults.
    for (const pugi::xml_node item : settings.document_element().children("item"))
        if (item.child_value("version") == addons().app_version())
            return item;
    return {};
}

void askNetwork(bool video, const OutcomeHandler& handler) {
    if (video)
        addons().unity3dads().showIntersitial(handler);
    else
        addons().myadmob().showIntersitial(handler);
}

} // namespace

void ZelkinInterstitialModule::init() {
    if (!addons().isDeviceRuntime())
        return;
    const std::string address =
        runtime().serverAddress("advertisingServer", concat("/xml/mobile/", addons().app_name(), "/promo.xml"));
    trace(address);
    logSystem(address);
    addons().asynLoadXML(*this, address, [this](const XmlDocument& settings) {
        if (const pugi::xml_node item = settings ? itemForThisVersion(*settings) : pugi::xml_node())
            readSettings(item.child("full"));
        // Runs even when no settings were found, so that a ready or error event still follows.
        startNetworks();
    });
}

void ZelkinInterstitialModule::readSettings(const pugi::xml_node& full) {
    _delay = toNumber(full.child_value("interval"));
    if (addons().os() == ZelkinGameFrameworkAddons::WEB)
        return;
    const pugi::xml_node block = full.child(std::string(addons().os()).c_str());
    const pugi::xml_node admob = block.child("admob");
    const pugi::xml_node unity3d = block.child("unity3d");
    _admobObj = {.appID = admob.child_value("appID"),
                 .keyBanner = admob.child_value("keyBanner"),
                 .keyFullScreen = admob.child_value("keyFullScreen"),
                 .show = toNumber(admob.child_value("show"))};
    _unity3dObj = {.gameID = unity3d.child_value("gameID"), .show = toNumber(unity3d.child_value("show"))};
}

void ZelkinInterstitialModule::startNetworks() {
    if (!addons().isAndroid() && !addons().isIOs()) {
        dispatchEventWith(ZelkinGameFrameworkAddonsEvents::INTERSTITIAL_ERROR);
        return;
    }
    addons().myadmob().init(_admobObj.appID, _admobObj.keyBanner, _admobObj.keyFullScreen);
    addons().unity3dads().init(_unity3dObj.gameID);
    logSystem("ZelkinInterstitial::READY");
    dispatchEventWith(ZelkinGameFrameworkAddonsEvents::INTERSTITIAL_READY);
}

bool ZelkinInterstitialModule::showInterstitial(const OutcomeHandler& handler) {
    const double now = runtime().wallClock();
    // With a delay of 60000 and the last advertisement at 50000, a request at 110000 is refused
    // and one at 110001 passes. NaN makes the comparison false.
    const bool due = _currTime < now - _delay;
    if (!due) {
        answer(handler, false);
        return false;
    }
    const auto finish = [this, now, handler](bool shown) {
        if (shown)
            _currTime = std::max(_currTime, now);
        answer(handler, shown);
    };
    // With weights 3 and 1, a draw of 0.5 gives 2 < 3 and AdMob goes first, while 0.8 gives 3.2
    // and the video does. If both weights are 0, the video goes first.
    const bool interstitialFirst = runtime().random() * (_admobObj.show + _unity3dObj.show) < _admobObj.show;
    askNetwork(!interstitialFirst, [interstitialFirst, finish](bool shown) {
        if (shown)
            finish(true);
        else
            askNetwork(interstitialFirst, finish);
    });
    return true;
}

} // namespace scurrabel
