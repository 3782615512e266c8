#pragma once

#include "framework/addons.h"
#include "framework/events.h"
#include "framework/forms/form_params.h"
#include "framework/trace_module.h"

namespace scurrabel {

class ZelkinGameFrameworkDepositaryManager;
class ZelkinGameFrameworkLocalisation;
class ZelkinGameFrameworkMusic;
class ZelkinGameFrameworkSound;

/// The facade: it runs the start-up, hands out the framework's services and is the bus of
/// `ZelkinGameFrameworkEvent`. The bus works from the first call on.
class ZelkinGameFramework : public EventDispatcher, public PlatformTests, public Loaders, public LocalStore {
public:
    static constexpr std::string_view version = "1.0.1";
    /// Keys of the framework store.
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view MUSIC = "music";

    static ZelkinGameFramework& instance() { return Program::singleton<ZelkinGameFramework>(); }
    ~ZelkinGameFramework() override;

    /// Starts the framework, once. When the program's package has loaded, the stores and the GPU display list exist
    /// on return; `FRAMEWORK_INI` and the first form follow when the depositaries are ready.
    void ini(FrameworkConfiguration configuration);

    static ZelkinGameFrameworkDepositaryManager& depositary();
    static ZelkinGameFrameworkMusic& music();
    static ZelkinGameFrameworkSound& sound();
    static ZelkinGameFrameworkLocalisation& localisation();
    static ZelkinDevicesModule& devices() { return ZelkinGameFrameworkAddons::devices(); }

    /// The delay has no effect.
    static void goToForm(std::string_view name, FormParams params = {}, int delay = 0);
    /// Runs the action after so many frames of the GPU display list, 0 counting as 1.
    static void delay(const Owner& owner, int frames, std::function<void()> action) {
        addons().delay(owner, frames, std::move(action));
    }

    /// Writes a "system" line of the values, joined by commas.
    template <class... Values>
    static void log(const Values&... values) {
        if (ZelkinTraceModule::instance().isEnabled(ZelkinTraceModule::SYSTEM))
            logSystem(join(",", values...));
    }

    static NativeStage& stage() { return ZelkinGameFrameworkAddons::stage(); }
    /// These three are null until the start-up has made them.
    Glimmet* glimmet() const { return _glimmet.get(); }
    Sprite* formContainer() const { return _containers.form.get(); }
    Sprite* gateContainer() const { return _containers.gate.get(); }

    static const Rect& resolution() { return addons().resolution; }
    static void setResolution(const Rect& resolution) { addons().resolution = resolution; }
    static bool portrait() { return addons().portrait(); }
    static bool landscape() { return addons().landscape(); }
    static bool iPad() { return addons().iPad(); }
    static Rect viewPort() { return addons().viewPort(); }
    static Rect viewPortFillScreen() { return addons().viewPortFillScreen(); }
    static Rect viewPortStage() { return addons().viewPortStage(); }
    static std::string getAppProperty(std::string_view name) { return addons().getAppProperty(name); }
    static std::string getPathByScale(std::string path) { return addons().getPathByScale(std::move(path)); }
    static XmlDocument getAtlasXMLbyScale(XmlDocument xml) { return addons().getAtlasXMLbyScale(std::move(xml)); }
    static void trackEvent(std::string_view action) { addons().trackEvent(action); }
    static void ambilight() { addons().ambilight(); }
    static int getFramesBySeconds(double seconds);

    bool debug = false;

private:
    friend class Program;
    ZelkinGameFramework();

    void start();
    void listen();
    void onContainersReady(const ContainersReady& containers);
    void onFormManagerReady();
    void setActive(bool active);

    std::unique_ptr<FrameworkConfiguration> _configuration;
    std::unique_ptr<Glimmet> _glimmet;
    ContainersReady _containers;
};

inline ZelkinGameFramework& framework() {
    return ZelkinGameFramework::instance();
}

} // namespace scurrabel
