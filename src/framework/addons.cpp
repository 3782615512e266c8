/*
 * Brings up the platform layer and passes the device's, window's and GPU context's events on to
 * its own listeners. The constructor needs only the runtime; ini then reads the configuration and
 * shows the preroll, and setGlimmet attaches the display list, whose first context makes the layer
 * follow the device or the window. The preroll and that context both report to countReadyStep,
 * which starts the late services and announces READY once all steps are in.
 */
#include "framework/addons.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/depositary/atlas_depositary.h"
#include "framework/extensions/devices_module.h"
#include "framework/localisation/addons_localisation.h"
#include "framework/preroll.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

using Events = ZelkinGameFrameworkAddonsEvents;

// Follows the lower-case application id in the name given to openLocalStore, so changing either
// one names a different store.
constexpr std::string_view storeSuffix = "_extensions_v0.4";
constexpr std::string_view moreGamesPath = "/api/xml/mobile/games.xml?";
/// The preroll, its border and the GPU context.
constexpr unsigned readySteps = 3;

void logBanner() {
    constexpr std::string_view rule = "-------------";
    const DeviceInfo& device = runtime().device();
    logSystem(concat(rule, "ZelkinGameFrameworkAddons"), "v", ZelkinGameFrameworkAddons::version, Glimmet::VERSION);
    logSystem("isDeviceRuntime", PlatformTests::isDeviceRuntime());
    logSystem("isStandalonePlayer", PlatformTests::isStandalonePlayer());
    logSystem("isBrowser", PlatformTests::isBrowser());
    logSystem("isTestPlayer", device.playerType == PlayerType::Authoring);
    logSystem("isIOs", PlatformTests::isIOs());
    logSystem("isAndroid", PlatformTests::isAndroid());
    logSystem(device.version);
    logSystem(rule);
    if (!device.installedVersion.empty())
        logSystem(device.installedVersion);
    logSystem(rule);
}

// The version is put in upper case before the search, so the codes in DeviceInfo must be in upper
// case too. Whatever matches neither code counts as WEB.
std::string_view osId() {
    const std::string version = toUpper(runtime().device().version);
    if (contains(version, DeviceInfo::androidCode))
        return ZelkinGameFrameworkAddons::ANDROID;
    return contains(version, DeviceInfo::iosCode) ? ZelkinGameFrameworkAddons::IOS : ZelkinGameFrameworkAddons::WEB;
}

// Without a document this is an empty node, on which pugixml lookups give empty results;
// getAppProperty then returns an empty string and needs no check of its own.
pugi::xml_node rootOf(const XmlDocument& document) {
    return document ? document->document_element() : pugi::xml_node();
}

} // namespace

// The runtime must exist before the first call of instance(), since both osId and the banner read
// its device. Native delays count from here on, those of the GPU list only after setGlimmet.
ZelkinGameFrameworkAddons::ZelkinGameFrameworkAddons() : _stOs(osId()) {
    logBanner();
    stage().addEventListener(Event::ENTER_FRAME, *this, [this] { _nativeDelays.enterFrame(); });
}

ZelkinGameFrameworkAddons::~ZelkinGameFrameworkAddons() = default;

void ZelkinGameFrameworkAddons::ini(const FrameworkConfiguration& configuration) {
    pinNativeStage();
    debug = configuration.debug;
    // Must be set before the properties below are read, as getAppProperty looks them up in it. The
    // id in turn must be known before the local store is opened.
    _xmlApp = configuration.application;
    _noBorder = configuration.scale == SCALE_NO_BORDER;
    _stAppName = toLower(getAppProperty("id"));
    _stAppVersion = getAppProperty("versionNumber");
    _landscape = trim(rootOf(_xmlApp).child("initialWindow").child_value("aspectRatio")) == "landscape";
    openLocalStore(concat(_stAppName, storeSuffix));

    _preroll = std::make_unique<Preroll>(fittedViewPort(), _noBorder, [this] { countReadyStep(); });
    // Elsewhere the preroll is shown with nothing in it rather than left out, because
    // countReadyStep still waits for its two steps.
    if (isDeviceRuntime())
        _preroll->show(configuration.preroll, configuration.prerollBorder);
    else
        _preroll->show({}, {});

    // Composed once, so the random part stays the same for every reader of more_games_url().
    _stUrl = runtime().serverAddress("assetServer", concat(moreGamesPath, runtime().random()));
    _depositary = make<AddonsDepositary>();
    startEarlyServices();
    devices().ini();
    ZelkinGameFrameworkAddonsLocalisation::ini();
    if (isDeviceRuntime())
        listenToDevice();
}

// Subscribed during ini, when there may be no display list yet; hence the null checks. The
// listeners of followDevice come on top of these and need no check, since they are added only once
// a context exists.
void ZelkinGameFrameworkAddons::listenToDevice() {
    runtime().addEventListener(Runtime::SUSPEND, *this, [] { logSystem("SUSPEND"); });
    runtime().addEventListener(Runtime::ACTIVATE, *this, [this] {
        if (_glimmet)
            _glimmet->start();
        update();
        trace_module().log(ZelkinTraceModule::CONSOLE, "ACTIVATE", stage().frameRate);
    });
    runtime().addEventListener(Runtime::DEACTIVATE, *this, [this] {
        if (_glimmet)
            _glimmet->stop(true);
        natificate();
        trace_module().log(ZelkinTraceModule::CONSOLE, "DEACTIVATE", stage().frameRate);
    });
}

// Only a pointer is kept, so the object must outlive its use here. Its frames drive the delays
// added with delay().
void ZelkinGameFrameworkAddons::setGlimmet(Glimmet& glimmet) {
    _glimmet = &glimmet;
    glimmet.simulateMultitouch = true;
    glimmet.enableErrorChecking = false;
    glimmet.antiAliasing = 8;
    glimmet.stage().addEventListener(Event::ENTER_FRAME, *this, [this] { _delays.enterFrame(); });
    glimmet.addEventListener(Glimmet::CONTEXT_ERROR, *this,
                             [this] { dispatchEventWith(Events::GLIMMET_CONTEXT3D_ERROR); });
    glimmet.addEventListener(Glimmet::CONTEXT_CREATED, *this, [this] { onContextCreated(); });
}

void ZelkinGameFrameworkAddons::onContextCreated() {
    // A context that was lost and made again must not subscribe or count a second time.
    const bool first = !std::exchange(_hadContext, true);
    // From here to the event, everything but the subscriptions is repeated for a context made
    // again, so listeners of GLIMMET_CONTEXT3D_CREATE can hear it more than once.
    trackEvent("initialized");
    updateViewPort();
    if (first && isDeviceRuntime())
        followDevice();
    else if (first)
        followWindow();
    _glimmet->start();
    dispatchEventWith(Events::GLIMMET_CONTEXT3D_CREATE);
    // Counted last: if this is the final step, the late services start with the list already
    // running.
    if (first)
        countReadyStep();
}

void ZelkinGameFrameworkAddons::followDevice() {
    runtime().runsInBackground = true;
    // The viewport is brought up to date before the list starts and draws, so the first frame
    // after the return has the right size. GLIMMET_ACTIVE goes out after that frame.
    runtime().addEventListener(Runtime::ACTIVATE, *this, [this] {
        updateViewPort();
        _glimmet->start();
        _glimmet->render();
        dispatchEventWith(Events::GLIMMET_ACTIVE);
    });
    runtime().addEventListener(Runtime::DEACTIVATE, *this, [this] {
        _glimmet->stop();
        dispatchEventWith(Events::GLIMMET_DIACTIVATE);
    });
}

void ZelkinGameFrameworkAddons::followWindow() {
    // The list stands still while the viewport changes, so that no frame is drawn in between.
    _glimmet->stage().addEventListener(Event::RESIZE, *this, [this] {
        _glimmet->stop();
        updateViewPort();
        _glimmet->start();
    });
}

// The steps may come in any order. Testing for equality makes a surplus step harmless: a fourth
// call neither restarts the services nor repeats READY.
void ZelkinGameFrameworkAddons::countReadyStep() {
    // The count is raised within this call, so removing the trace would keep READY from ever being
    // announced.
    trace("checkReady", ++_nBorder);
    if (_nBorder != readySteps)
        return;
    // Waiting a frame of the GPU list lets startLateServices below run before listeners hear
    // READY. While the list is stopped, the event waits too.
    delay(*this, 1, [this] { dispatchEventWith(Events::READY); });
    startLateServices();
}

void ZelkinGameFrameworkAddons::clearPreroll() {
    if (_preroll)
        _preroll->clear();
}

NativeStage& ZelkinGameFrameworkAddons::stage() {
    return nativeStage();
}

// The name is copied because pugixml expects a terminated string, which a string_view need not be.
std::string ZelkinGameFrameworkAddons::getAppProperty(std::string_view name) const {
    return std::string(trim(rootOf(_xmlApp).child_value(std::string(name).c_str())));
}

const std::string& ZelkinGameFrameworkAddons::language() {
    return ZelkinGameFrameworkAddonsLocalisation::language();
}

void ZelkinGameFrameworkAddons::setLanguage(std::string_view language) {
    ZelkinGameFrameworkAddonsLocalisation::setLanguage(language);
}

void ZelkinGameFrameworkAddons::delay(const Owner& owner, int frames, std::function<void()> action) {
    _delays.add(owner, frames, std::move(action));
}

void ZelkinGameFrameworkAddons::delayNative(const Owner& owner, int frames, std::function<void()> action) {
    _nativeDelays.add(owner, frames, std::move(action));
}

// A failure is only logged; the caller learns nothing of it.
void ZelkinGameFrameworkAddons::getUrl(const std::string& url) {
    if (!runtime().openUrl(url))
        logSystem("Error getUrl!", url);
}

} // namespace scurrabel
