/*
 * Brings the framework up in steps, most of them set off by an event from the step before. `ini`
 * waits for the package, and `start` sets up the store, the addons, the listeners and the
 * `Glimmet`. Once the containers are ready, the managers receive them and the depositaries are
 * added. When those are ready, the form manager answers, and `onFormManagerReady` opens the
 * default form. `_configuration` lasts from `ini` until the containers have been handed out.
 */
#include "framework/framework.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/configuration.h"
#include "framework/container.h"
#include "framework/depositary/depositary_manager.h"
#include "framework/forms/form_manager.h"
#include "framework/gate/gates_manager.h"
#include "framework/localisation/localisation.h"
#include "framework/media/music.h"
#include "framework/media/sound.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

using Events = ZelkinGameFrameworkEvent;
using AddonsEvents = ZelkinGameFrameworkAddonsEvents;
using Depositaries = ZelkinGameFrameworkDepositaryManager;

constexpr std::string_view storeSuffix = "_gameframework_v1.0";

} // namespace

ZelkinGameFramework::ZelkinGameFramework() {
    // Made first, so that it ends after the display list.
    addons();
}

// Defaulted here, where `Glimmet` and `FrameworkConfiguration` are complete types, as their
// `std::unique_ptr` members need for deletion.
ZelkinGameFramework::~ZelkinGameFramework() = default;

void ZelkinGameFramework::ini(FrameworkConfiguration configuration) {
    // Read before the configuration is moved from below. Both values are set even when the missing
    // stage ends the call.
    addons().game_type = configuration.gameType;
    debug = configuration.debug;
    if (!configuration.stage) {
        log("Error ZlekinGameFramework: stage is not defined");
        return;
    }
    _configuration = std::make_unique<FrameworkConfiguration>(std::move(configuration));
    Viewport::pinNativeStage();
    // If the package is already there, its completion event may have passed, so the start does not
    // wait for it.
    if (runtime().packageLoaded() >= 1)
        start();
    else
        runtime().addEventListener(Runtime::PACKAGE_COMPLETE, *this, [this] { start(); });
}

void ZelkinGameFramework::start() {
    // Ends the wait for the package, so a later completion event cannot start the framework again.
    runtime().removeEventListeners(*this);
    // A prefix of "demo" gives the store "demo_gameframework_v1.0". A change to the suffix would
    // leave the data under the old name unread.
    openLocalStore(concat(_configuration->storePrefix, storeSuffix));
    // Its first use restores the language.
    localisation();
    addons().ini(*_configuration);
    // Comes before the `Glimmet` is made, so that its containers cannot report ready with nobody
    // listening.
    listen();

    _glimmet = std::make_unique<Glimmet>([] { return make<ZelkinGameFrameworkContainer>(); }, *_configuration->stage);
    _glimmet->multitouchEnabled = true;
    addons().setGlimmet(*_glimmet);
    trackEvent("ini");
    for (const GateClass& gateClass : _configuration->gates)
        ZelkinGameFrameworkGatesManager::instance().add(gateClass);
}

void ZelkinGameFramework::listen() {
    addEventListener(Events::GLIMMET_CONTAINERS_READY, *this,
                     [this](const Event& event) { onContainersReady(event.dataAs<ContainersReady>()); });
    addEventListener(Events::FRAMEWORK_FORM_MANAGER_READY, *this, [this] { onFormManagerReady(); });
    addEventListener(Events::FRAMEWORK_CHANGE_LANGUAGE, *this, [] { addons().setLanguage(localisation().language()); });

    addons().addEventListener(AddonsEvents::GLIMMET_ACTIVE, *this, [this] { setActive(true); });
    addons().addEventListener(AddonsEvents::GLIMMET_DIACTIVATE, *this, [this] { setActive(false); });
    addons().addEventListener(AddonsEvents::GLIMMET_CONTEXT3D_ERROR, *this, [] { log("ERROR EMBED CODE"); });

    depositary().addEventListener(Depositaries::DEPOSITARY_READY, *this, [this] {
        // Removes the progress listener below as well, so no progress is passed on after this
        // point.
        depositary().removeEventListeners(*this);
        // The form manager listens for this and answers with `FRAMEWORK_FORM_MANAGER_READY`, which
        // leads to `onFormManagerReady`.
        dispatchEventWith(Events::FRAMEWORK_DEPOSITARY_READY);
    });
    depositary().addEventListener(Depositaries::DEPOSITARY_PROGRESS, *this, [this](const Event& event) {
        dispatchEventWith(Events::FRAMEWORK_DEPOSITARY_PROGRESS, false, event.data);
    });
}

void ZelkinGameFramework::onContainersReady(const ContainersReady& containers) {
    removeEventListener(Events::GLIMMET_CONTAINERS_READY, *this);
    _containers = containers;
    // Has to come before the depositaries are added. `instance` creates the manager if need be,
    // and its constructor adds the listener for `FRAMEWORK_DEPOSITARY_READY`, without which the
    // default form would not open.
    ZelkinGameFrameworkFormManager::instance().ini(containers.form, _configuration->formsDescription,
                                                   _configuration->forms);
    ZelkinGameFrameworkGatesManager::instance().gateContainer = containers.gate;
    for (const DepositaryClass& depositaryClass : _configuration->depositaries)
        depositary().add(depositaryClass);
    // Frees the configuration, so nothing that runs after this may read it.
    _configuration.reset();
}

void ZelkinGameFramework::onFormManagerReady() {
    removeEventListener(Events::FRAMEWORK_FORM_MANAGER_READY, *this);
    addons().clearPreroll();
    // Sent before the default form is requested, so listeners can finish their own set-up first.
    dispatchEventWith(Events::FRAMEWORK_INI);
    ZelkinGameFrameworkFormManager::instance().start();
}

void ZelkinGameFramework::setActive(bool active) {
    // Music and sound change over before the event goes out, so its listeners find them already
    // switched.
    music().activate(active);
    sound().activate(active);
    dispatchEventWith(active ? Events::GLIMMET_ACTIVE : Events::GLIMMET_DIACTIVATE);
}

ZelkinGameFrameworkDepositaryManager& ZelkinGameFramework::depositary() {
    return Depositaries::instance();
}

ZelkinGameFrameworkMusic& ZelkinGameFramework::music() {
    return ZelkinGameFrameworkMusic::instance();
}

ZelkinGameFrameworkSound& ZelkinGameFramework::sound() {
    return ZelkinGameFrameworkSound::instance();
}

ZelkinGameFrameworkLocalisation& ZelkinGameFramework::localisation() {
    return ZelkinGameFrameworkLocalisation::instance();
}

void ZelkinGameFramework::goToForm(std::string_view name, FormParams params, int delay) {
    ZelkinGameFrameworkFormManager::instance().go(name, std::move(params), delay);
}

int ZelkinGameFramework::getFramesBySeconds(double seconds) {
    // Uses the stage's rate at the time of the call. At 30 frames per second 0.5 seconds gives 15,
    // and 0.01 seconds is 0.3 and gives 0.
    return static_cast<int>(roundHalfUp(seconds * stage().frameRate));
}

} // namespace scurrabel
