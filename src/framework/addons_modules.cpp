/*
 * Gives callers one class through which to reach the service modules, such as game centers, ads,
 * notifications and social networks. The getters keep no state here: they return references that
 * come from static `instance()` calls, so whatever a module remembers lives in the module itself.
 * Start-up is split into an early and a late step, which between them start six modules; the other
 * getters start nothing. The more-games module has no getter here and is reached through `update`,
 * `natificate` and the early step.
 */
#include "framework/addons.h"

#include "framework/extensions/api_connector.h"
#include "framework/extensions/devices_module.h"
#include "framework/extensions/face_book_mobile.h"
#include "framework/extensions/face_book_web.h"
#include "framework/extensions/game_center_module.h"
#include "framework/extensions/gcm_module.h"
#include "framework/extensions/google_game_service_module.h"
#include "framework/extensions/iads_module.h"
#include "framework/extensions/interstitial_module.h"
#include "framework/extensions/more_games_module.h"
#include "framework/extensions/my_ad_mob_module.h"
#include "framework/extensions/notification_module.h"
#include "framework/extensions/ostvik_iads_module.h"
#include "framework/extensions/rate_box_module.h"
#include "framework/extensions/social_module.h"
#include "framework/extensions/unity3d_ads_module.h"
#include "framework/extensions/vibration_module.h"
#include "framework/trace_module.h"
#include "framework/view/more_games_sprite.h"

namespace scurrabel {

ZelkinTraceModule& ZelkinGameFrameworkAddons::trace_module() {
    return ZelkinTraceModule::instance();
}

ZelkinDevicesModule& ZelkinGameFrameworkAddons::devices() {
    return ZelkinDevicesModule::instance();
}

ZelkinGameCenterModule& ZelkinGameFrameworkAddons::gamecenter() {
    return ZelkinGameCenterModule::instance();
}

ZelkinGoogleGameServiceModule& ZelkinGameFrameworkAddons::google_game_service() {
    return ZelkinGoogleGameServiceModule::instance();
}

ZelkinRateBoxModule2& ZelkinGameFrameworkAddons::ratebox() {
    return ZelkinRateBoxModule2::instance();
}

ZelkinSocialModule& ZelkinGameFrameworkAddons::social() {
    return ZelkinSocialModule::instance();
}

ZelkinNotificationModule& ZelkinGameFrameworkAddons::notifications() {
    return ZelkinNotificationModule::instance();
}

ZelkinInterstitialModule& ZelkinGameFrameworkAddons::interstitial() {
    return ZelkinInterstitialModule::instance();
}

ZelkinMyAdMobModule& ZelkinGameFrameworkAddons::myadmob() {
    return ZelkinMyAdMobModule::instance();
}

ZelkinUnity3dAdsModule& ZelkinGameFrameworkAddons::unity3dads() {
    return ZelkinUnity3dAdsModule::instance();
}

ZelkinApiConnector& ZelkinGameFrameworkAddons::apiConnector() {
    return ZelkinApiConnector::instance();
}

ZelkinGCMModule& ZelkinGameFrameworkAddons::gcm() {
    return ZelkinGCMModule::instance();
}

ZelkinVibrationModule& ZelkinGameFrameworkAddons::vibration() {
    return ZelkinVibrationModule::instance();
}

ZelkinOstvikIAdsModule& ZelkinGameFrameworkAddons::iads() {
    return ZelkinOstvikIAdsModule::instance();
}

ZelkinIAdsModule& ZelkinGameFrameworkAddons::iadsostvik() {
    return ZelkinIAdsModule::instance();
}

// The choice between the two implementations is made again at each call, by the runtime the
// program is in. Callers see only the shared interface, so code that uses it needs no such check
// of its own.
IZelkinFaceBookInterface& ZelkinGameFrameworkAddons::facebook() {
    if (isDeviceRuntime())
        return ZelkinFaceBookMobile::instance();
    return ZelkinFaceBookWeb::instance();
}

// Ownership goes to the caller through the shared pointer, since nothing here keeps the form.
std::shared_ptr<ZelkinMoreGamesSprite> ZelkinGameFrameworkAddons::getMoreGamesForm(bool landscape) {
    return make<ZelkinMoreGamesSprite>(landscape);
}

void ZelkinGameFrameworkAddons::update() {
    ZelkinMoreGamesModule::instance().update();
}

void ZelkinGameFrameworkAddons::natificate() {
    ZelkinMoreGamesModule::instance().natificate();
}

// Starts the same more-games instance that `update` and `natificate` forward to, and then the
// interstitial module.
void ZelkinGameFrameworkAddons::startEarlyServices() {
    ZelkinMoreGamesModule::instance().ini();
    interstitial().init();
}

// Touches none of the modules of the early step, so neither step starts a module twice.
void ZelkinGameFrameworkAddons::startLateServices() {
    gamecenter().ini();
    google_game_service().init();
    ratebox().ini();
    social().ini();
}

} // namespace scurrabel
