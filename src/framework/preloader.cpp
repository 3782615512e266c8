/*
 * Decides what the game has to wait for, and then adds its main class as a child. Once on the
 * stage, `begin` takes one of three ways: an installed runtime waits for the package, a partner's
 * page is told the progress and gives the start signal itself, and a portal is initialised first.
 * All of them end in `startGame`, which lets the game start once. The partner's id and the portal
 * are kept in a program singleton, where the static accessors find them.
 */
#include "framework/preloader.h"

#include "framework/extensions/interstitial_module.h"
#include "framework/framework.h"
#include "framework/media/music.h"
#include "runtime/runtime.h"
#include "runtime/script_bridge.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

constexpr std::string_view productId = "scurrabel";
constexpr std::string_view progressFunction = "setPreloaderProgress";
/// How long a partner's page without scripts shows its own loading screen, in milliseconds.
constexpr double partnerPause = 1000;

/// How the game was started in a browser.
struct Origin {
    std::string parthner;
    QuorrelApi* portal = nullptr;
};

/// Null for a page that does not take the progress, and so would never start the game either.
ScriptBridge* partnerScripts() {
    auto* page = runtime().extension<ScriptBridge>();
    return page && page->hasFunction(progressFunction) ? page : nullptr;
}

bool loadedFromPartner() {
    const std::string& domain = runtime().setting("partnerDomain");
    // Without a configured domain no address counts as the partner's.
    return !domain.empty() && contains(runtime().device().programAddress, domain);
}

} // namespace

Preloader::Preloader(std::vector<MainClass> classes) : _classes(std::move(classes)) {
    addEventListener(Event::ADDED_TO_STAGE, *this, [this] { begin(); });
}

std::string& Preloader::parthner() {
    return Program::singleton<Origin>().parthner;
}

QuorrelApi* Preloader::quorrelApi() {
    return Program::singleton<Origin>().portal;
}

void Preloader::showMidRoll() {
    framework().music().activate(false);
    // The music comes back whether or not an advertisement was shown.
    addons().interstitial().showInterstitial([](bool /*shown*/) { framework().music().activate(true); });
}

void Preloader::begin() {
    // Being put on the stage again must not begin a second time.
    removeEventListener(Event::ADDED_TO_STAGE, *this);
    ZelkinTraceModule::instance().enableCategory(ZelkinTraceModule::SYSTEM);
    try {
        if (framework().isDeviceRuntime())
            waitForPackage();
        else if (onPartnerPage() || loadedFromPartner())
            beginOnPartnerPage();
        else
            beginInPortal();
    } catch (const std::runtime_error&) {
        // If the partner's page or the portal fails, the game still starts as soon as the package
        // is there.
        waitForPackage();
    }
}

void Preloader::beginOnPartnerPage() {
    parthner() = partnerId;
    // A page without the progress function gets no callback either; `reportProgress` then starts
    // the game after a pause.
    if (ScriptBridge* page = partnerScripts())
        page->addCallback("startGame", *this, [this](const Json& /*arguments*/) { startWhenLoaded(); });
    addEventListener(Event::ENTER_FRAME, *this, [this] { reportProgress(); });
}

void Preloader::reportProgress() {
    // The fraction is cut off and not rounded: 0.999 gives 99, so 100 is not reported before the
    // package is complete.
    const int percent = static_cast<int>(runtime().packageLoaded() * 100);
    ScriptBridge* page = partnerScripts();
    if (percent >= 100) {
        removeEventListener(Event::ENTER_FRAME, *this);
        if (!page)
            runtime().after(*this, partnerPause, [this] { startGame(); });
    }
    try {
        // The last report, 100, is sent too. After it a page with scripts starts the game through
        // the callback, not this method.
        if (page)
            page->call(progressFunction, Json::array({percent}));
    } catch (const std::runtime_error&) {
        waitForPackage();
    }
}

void Preloader::beginInPortal() {
    auto* portal = runtime().extension<QuorrelApi>();
    if (!portal) {
        waitForPackage();
        return;
    }
    Program::singleton<Origin>().portal = portal;
    // Registered before `ini`, so that an announcement made during that call isn't missed.
    portal->addEventListener(QuorrelApi::INITIALIZED, *this, [this] { startWhenLoaded(); });
    portal->ini({QuorrelApiPortals::VANTOREL, std::string(productId), {false, true, false}});
}

void Preloader::waitForPackage() {
    // Replaces the progress reports, which would otherwise go on beside this listener after a
    // failed call to the page.
    removeEventListener(Event::ENTER_FRAME, *this);
    addEventListener(Event::ENTER_FRAME, *this, [this] {
        if (runtime().packageLoaded() < 1)
            return;
        removeEventListener(Event::ENTER_FRAME, *this);
        startGame();
    });
}

void Preloader::startWhenLoaded() {
    // When the package is already complete, its event is past and waiting for it would never end.
    if (runtime().packageLoaded() >= 1)
        startGame();
    else
        runtime().addEventListener(Runtime::PACKAGE_COMPLETE, *this, [this] { startGame(); });
}

void Preloader::startGame() {
    const MainClass* mainClass = findClass(_classes, mainClassName);
    // More than one signal can arrive, such as a repeated call from the page, and the flag lets
    // the first one through. It stays unset while the class isn't found.
    if (mainClass && !std::exchange(_started, true))
        addChild(mainClass->create());
}

} // namespace scurrabel
