#pragma once

#include "framework/addons_events.h"
#include "framework/frame_delays.h"
#include "framework/loaders.h"
#include "framework/local_store.h"
#include "framework/platform_tests.h"
#include "framework/viewport.h"
#include "runtime/event_dispatcher.h"
#include "runtime/program.h"

namespace scurrabel {

class Glimmet;
class IZelkinFaceBookInterface;
class NativeStage;
class Preroll;
class ZelkinApiConnector;
class ZelkinDevicesModule;
class ZelkinGCMModule;
class ZelkinGameCenterModule;
class ZelkinGameFrameworkAbstractAtlasDepositary;
class ZelkinGoogleGameServiceModule;
class ZelkinIAdsModule;
class ZelkinInterstitialModule;
class ZelkinMoreGamesSprite;
class ZelkinMyAdMobModule;
class ZelkinNotificationModule;
class ZelkinOstvikIAdsModule;
class ZelkinRateBoxModule2;
class ZelkinSocialModule;
class ZelkinTraceModule;
class ZelkinUnity3dAdsModule;
class ZelkinVibrationModule;
struct FrameworkConfiguration;

/// The platform layer: the framework's one point of contact with the device and the GPU display list. It announces
/// `ZelkinGameFrameworkAddonsEvents`.
class ZelkinGameFrameworkAddons : public EventDispatcher,
                                  public PlatformTests,
                                  public Viewport,
                                  public Loaders,
                                  public LocalStore {
public:
    static constexpr std::string_view version = "1.0.2";
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view WEB = "web";

    static ZelkinGameFrameworkAddons& instance() { return Program::singleton<ZelkinGameFrameworkAddons>(); }
    ~ZelkinGameFrameworkAddons() override;

    /// For the facade, which calls each once and in this order.
    void ini(const FrameworkConfiguration& configuration);
    void setGlimmet(Glimmet& glimmet);
    /// Takes the preroll screen away, also one that is still loading. Its border stays.
    void clearPreroll();

    static NativeStage& stage();
    /// Null until the facade has made it.
    Glimmet* glimmet() const { return _glimmet; }
    /// `ANDROID`, `IOS` or `WEB`.
    std::string_view os() const { return _stOs; }

    /// The application's id in lower case.
    const std::string& app_name() const { return _stAppName; }
    const std::string& app_version() const { return _stAppVersion; }
    /// The text of a top-level element of the application descriptor; empty when there is none.
    std::string getAppProperty(std::string_view name) const;
    const std::string& more_games_url() const { return _stUrl; }
    /// The language of the addons' own phrases.
    static const std::string& language();
    static void setLanguage(std::string_view language);
    const Bitmap* iconBitmapData() const { return icon ? &*icon : nullptr; }

    /// Runs the action after so many frames of the GPU display list, 0 counting as 1. None is counted before the
    /// context exists or while the list is stopped.
    void delay(const Owner& owner, int frames, std::function<void()> action);
    /// The same in frames of the native stage.
    void delayNative(const Owner& owner, int frames, std::function<void()> action);

    /// The scale of the assets, which is 1 on every device; what would suit the device is only logged.
    double getScale(bool rebuild = false) const;
    /// Puts the scale's folder name in place of every "@".
    std::string getPathByScale(std::string path, bool rebuild = false) const;
    static XmlDocument getAtlasXMLbyScale(XmlDocument xml) { return xml; }
    static void traceMemory();

    /// Opens an http or https address in the user's browser.
    static void getUrl(const std::string& url);
    /// The hook for usage tracking. Nothing is recorded or sent.
    static void trackEvent(std::string_view /*action*/) {}
    static void ambilight() {}

    // The modules, each made at its first use.
    static ZelkinTraceModule& trace_module();
    static ZelkinDevicesModule& devices();
    static ZelkinGameCenterModule& gamecenter();
    static ZelkinGoogleGameServiceModule& google_game_service();
    static ZelkinRateBoxModule2& ratebox();
    static ZelkinSocialModule& social();
    static ZelkinNotificationModule& notifications();
    static ZelkinInterstitialModule& interstitial();
    static ZelkinMyAdMobModule& myadmob();
    static ZelkinUnity3dAdsModule& unity3dads();
    static ZelkinApiConnector& apiConnector();
    static ZelkinGCMModule& gcm();
    static ZelkinVibrationModule& vibration();
    /// The names of these two are crossed with their classes.
    static ZelkinOstvikIAdsModule& iads();
    static ZelkinIAdsModule& iadsostvik();
    /// The device's client on the device runtime, else the page's.
    static IZelkinFaceBookInterface& facebook();
    /// Rasterises the program's own symbols. It exists from `ini` on.
    ZelkinGameFrameworkAbstractAtlasDepositary& depositary() const { return *_depositary; }

    /// A new panel of the maker's other games.
    static std::shared_ptr<ZelkinMoreGamesSprite> getMoreGamesForm(bool landscape = true);
    /// Reloads the list of those games, and posts its notifications.
    static void update();
    static void natificate();

    bool debug = false;
    /// The build's label.
    std::string game_type;
    std::optional<Bitmap> icon;

private:
    friend class Program;
    ZelkinGameFrameworkAddons();

    static void startEarlyServices();
    /// Those that need a running display.
    static void startLateServices();
    void listenToDevice();
    void onContextCreated();
    void followDevice();
    void followWindow();
    void countReadyStep();

    XmlDocument _xmlApp;
    FrameDelays _delays;
    FrameDelays _nativeDelays;
    std::string _stUrl;
    std::string _stAppName;
    std::string _stAppVersion;
    std::shared_ptr<ZelkinGameFrameworkAbstractAtlasDepositary> _depositary;
    std::string_view _stOs;
    Glimmet* _glimmet = nullptr;
    std::unique_ptr<Preroll> _preroll;
    bool _hadContext = false;
    /// How many of the preroll, its border and the GPU context are there.
    unsigned _nBorder = 0;
};

inline ZelkinGameFrameworkAddons& addons() {
    return ZelkinGameFrameworkAddons::instance();
}

} // namespace scurrabel
