/*
 * Wires the game together. The constructor merely waits for the stage; on reaching it, the
 * listeners are attached, the framework is configured with embedded XML files and the classes of
 * forms, gates and depositaries, and then the packs and words are loaded. The frame rate is chosen
 * when the framework reports that it is ready. Deactivation and activation pause and resume the
 * tweens, and set the frame rate to 0 and back by way of one saved value.
 */
#include "game/scurrabel_mobile.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "display/symbol_sprite.h"
#include "framework/addons_events.h"
#include "framework/configuration.h"
#include "framework/depositary/symbols.h"
#include "framework/extensions/devices_module.h"
#include "framework/framework.h"
#include "framework/localisation/localisation.h"
#include "framework/media/music.h"
#include "framework/media/sound.h"
#include "game/depositary/depositaries.h"
#include "game/forms/credits_form.h"
#include "game/forms/level_form.h"
#include "game/forms/main_menu_form.h"
#include "game/forms/result_forms.h"
#include "game/forms/select_level_form.h"
#include "game/forms/select_type_form.h"
#include "game/forms/settings_form.h"
#include "game/forms/slides_forms.h"
#include "game/games/game_engine.h"
#include "game/gates/gates.h"
#include "game/links.h"
#include "runtime/runtime.h"
#include "runtime/tweens.h"

#include <algorithm>

namespace scurrabel {
namespace {

// The framework's resolution, the test for wide screens and the error notice all use this size.
constexpr Rect designResolution{0, 0, 1364, 768};
constexpr double musicVolume = 0.45;
constexpr double soundVolume = 0.5;

/// The forms description may name these two, which do nothing of their own.
class GamePauseForm : public ZelkinGameFrameworkAbstractForm {};
class GameHelpForm : public ZelkinGameFrameworkAbstractForm {};

template <class Form>
FormClass formClass(std::string_view name) {
    return FormClass::of<Form>(concat("com.vantorel.game.forms.", name));
}

// A file that does not parse throws, so callers use the document without a check.
XmlDocument embeddedXml(std::string_view name) {
    XmlDocument document = parseXml(runtime().embedded(name));
    if (!document)
        throw std::runtime_error(concat("The program's file ", name, " is not well-formed"));
    return document;
}

// The preroll picture is named only on a device. The scale follows the shape of the screen: one
// about as wide as the design or wider shows all of it, and a narrower one takes the mode without
// borders.
FrameworkConfiguration configuration() {
    return {
        .stage = &nativeStage(),
        .storePrefix = "full",
        .preroll = framework().isDeviceRuntime() ? PrerollPicture("preroll/preroll.png") : PrerollPicture(),
        .application = embeddedXml("application.xml"),
        .formsDescription = embeddedXml("forms.xml"),
        .depositaries = {DepositaryClass::of<GameFormDepositary>("GameFormDepositary"),
                         DepositaryClass::of<GameMediaDepositary>("GameMediaDepositary"),
                         DepositaryClass::of<GameFontDepositary>("GameFontDepositary"),
                         DepositaryClass::of<GameDepositary>("GameDepositary")},
        .gates = {GateClass::of<GameGate>(), GateClass::of<GameGateBlinds>()},
        .forms = {formClass<GameMainMenuForm>("GameMainMenuForm"),
                  formClass<GameIntroSlidesForm>("GameIntroSlidesForm"),
                  formClass<GameOutroSliderForm>("GameOutroSliderForm"),
                  formClass<GameSettingsForm>("GameSettingsForm"), formClass<GameCreditsForm>("GameCreditsForm"),
                  formClass<GameSelectTypeForm>("GameSelectTypeForm"),
                  formClass<GameSelectLevelForm>("GameSelectLevelForm"), formClass<GameLevelForm>("GameLevelForm"),
                  formClass<GameCompleteForm>("GameCompleteForm"), formClass<GameLostForm>("GameLostForm"),
                  formClass<GamePauseForm>("GamePauseForm"), formClass<GameHelpForm>("GameHelpForm")},
        .gameType = "game_full",
        .scale = std::string(ScurrabelMobile::isNewDevices() ? Viewport::SCALE_SHOW_ALL : Viewport::SCALE_NO_BORDER),
    };
}

void addWords() {
    // The entries point into this document, so it must outlive the loop.
    const XmlDocument words = embeddedXml("words.xml");
    for (const pugi::xml_node entry : words->document_element().children("word")) {
        ZelkinGameFrameworkMultilanguageWord word{entry.attribute("id").value()};
        // The name of a child element is the language, and its text is the word in that language.
        for (const pugi::xml_node text : entry.children())
            word.in(text.name()) = text.child_value();
        framework().localisation().addWord(word);
    }
}

} // namespace

ScurrabelMobile::ScurrabelMobile() {
    addEventListener(Event::ADDED_TO_STAGE, *this, [this] { ini(); });
}

bool ScurrabelMobile::isNewDevices() {
    Viewport::pinNativeStage();
    const NativeStage& screen = nativeStage();
    const double aspect =
        std::max(screen.stageWidth, screen.stageHeight) / std::min(screen.stageWidth, screen.stageHeight);
    // The limit is 1363 / 768, about 1.775. The 1 taken off lets a screen of just the design's
    // 1364 by 768 pass this strict comparison. A 1920 by 1080 screen has 1.778 and passes; 1024 by
    // 768 has 1.333 and does not.
    return aspect > (designResolution.width - 1) / designResolution.height;
}

void ScurrabelMobile::ini() {
    // Adding this object to the stage again must not configure the framework a second time.
    removeEventListener(Event::ADDED_TO_STAGE, *this);
    ZelkinTraceModule::instance().enableCategory(ZelkinTraceModule::SYSTEM);
    nativeStage().quality = NativeStage::Quality::High;
    // Before the framework's own listeners, so that frames stop before the sound does and start before it too.
    listen();
    framework().setResolution(designResolution);
    framework().ini(configuration());
    framework().music().setVolume(musicVolume);
    framework().sound().setVolume(soundVolume);
    // The progress keeper needs a started framework, so this comes after the framework's own call.
    // The document lives until the end of this statement, which is enough because the pack
    // structures copy their texts.
    GameEngine::instance().ini(embeddedXml("packs.xml")->document_element());
    addWords();
}

void ScurrabelMobile::listen() {
    using FrameworkEvent = ZelkinGameFrameworkEvent;
    using AddonsEvent = ZelkinGameFrameworkAddonsEvents;
    framework().addEventListener(FrameworkEvent::FRAMEWORK_INI, *this, [this] { handlerFrameWorkIni(); });
    framework().addEventListener(FrameworkEvent::GLIMMET_ACTIVE, *this, handlerGlimmeActive);
    framework().addEventListener(FrameworkEvent::GLIMMET_DIACTIVATE, *this, handlerGlimmeDeactive);
    addons().addEventListener(AddonsEvent::GLIMMET_DIACTIVATE, *this, [this] { handlerGlimmeDiactivate(); });
    addons().addEventListener(AddonsEvent::GLIMMET_ACTIVE, *this, [this] { handlerGlimmeActivate(); });
    addons().addEventListener(AddonsEvent::GLIMMET_CONTEXT3D_ERROR, *this, [this] { handlerGlimmeError(); });
}

void ScurrabelMobile::handlerFrameWorkIni() {
    // Loading can end in the background, and the rate then waits for the activation.
    double& frameRate = _curFR ? *_curFR : nativeStage().frameRate;
    // In the foreground the reference sends the rate to the stage at once; in the background it
    // goes to the saved value, and the stage stays at 0.
    frameRate = framework().devices().isHighDevicePerfomance() ? 60 : 30;
    framework().removeEventListener(ZelkinGameFrameworkEvent::FRAMEWORK_INI, *this);
    GameEngine::instance().debug = framework().debug;
    if (GameEngine::instance().debug)
        framework().glimmet()->showStatsAt("center");
}

void ScurrabelMobile::handlerGlimmeActive() {
    tweens().resumeAll();
}

void ScurrabelMobile::handlerGlimmeDeactive() {
    tweens().pauseAll();
}

void ScurrabelMobile::handlerGlimmeDiactivate() {
    // Only the first of several deactivations saves the rate. With 60 in use it saves 60 and sets
    // 0; a second one would save that 0, and activation would then leave the game without frames.
    if (!_curFR)
        _curFR = std::exchange(nativeStage().frameRate, 0);
}

void ScurrabelMobile::handlerGlimmeActivate() {
    // An activation with no deactivation before it finds nothing saved and leaves the rate alone.
    if (_curFR)
        nativeStage().frameRate = *_curFR;
    _curFR.reset();
}

void ScurrabelMobile::handlerGlimmeError() {
    if (framework().isDeviceRuntime())
        return;
    const std::optional<SymbolInstance> symbol = programSymbols().create("AssetError");
    if (!symbol)
        return;
    NativeStage& screen = nativeStage();
    // ExactFit stretches a stage of the design's size over the whole window, even out of
    // proportion.
    screen.scaleMode = NativeStage::ScaleMode::ExactFit;
    screen.stageWidth = designResolution.width;
    screen.stageHeight = designResolution.height;
    const auto notice = screen.addChild(make<SymbolSprite>(*symbol));
    addons().clearPreroll();
    // The result of the portal call is ignored, so without a portal the button does nothing.
    if (DisplayObject* button = notice->getChildByName("btn"))
        button->addEventListener(Event::TRIGGERED, *this, [] { navigateInPortal(QuorrelApiLinks::TO_GAME); });
}

} // namespace scurrabel
