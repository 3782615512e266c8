/*
 * Exposes the game to the page's script as an object that is driven from outside, one turn at a
 * time. The first turn builds the host, the program and the bridge and starts the game. Every turn
 * then passes on the loading progress, delivers the page's waiting calls and lets the host run its
 * frames. The remaining methods just report on the program's state.
 */
#include "framework/forms/form_manager.h"
#include "framework/gate/gates_manager.h"
#include "framework/localisation/localisation.h"
#include "game/start.h"
#include "host/web/page_portal.h"
#include "host/web/web_host.h"
#include "runtime/parse.h"
#include "runtime/runtime.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/units_manager.h"

#include <emscripten/bind.h>
#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

/// The game as page/main.js sees it.
class WebGame {
public:
    /// `loaded` is the share of the game's files that has arrived. The first turn starts the program.
    void turn(double milliseconds, double loaded) {
        // A C++ exception means nothing to the calling script, so it ends here and its message
        // goes to the page.
        try {
            if (!_program)
                start();
            runtime().setPackageLoaded(loaded);
            // The page's calls are handled before the host's turn, so their effects are in place
            // when its frames run.
            _bridge->deliver();
            _host->turn(milliseconds);
        } catch (const std::exception& error) {
            page().call<void>("fail", std::string(error.what()));
        }
    }

    /// Whether the game has a form to show in place of the loading screen.
    bool isShowing() const { return !openForms().empty(); }

    /// As JSON, for the hosting page and the tests.
    std::string state() const {
        // The page may ask before the first turn, when none of these exist. The JSON then holds
        // frame 0, no forms, a gate of false, and null for the language and the hero.
        const auto* gates = Program::existing<ZelkinGameFrameworkGatesManager>();
        const auto* words = Program::existing<ZelkinGameFrameworkLocalisation>();
        const auto* world = Program::existing<ApplicationFacade>();
        // The engine manager is reached only once the world has its basement, so asking for the
        // state doesn't call on it too early.
        const Unit* hero = world && world->appBasement() ? EngineManager::getInstance().unitByUser() : nullptr;
        return writeJson({{"frame", _host ? _host->frames() : 0},
                          {"forms", openForms()},
                          {"gate", gates && gates->active()},
                          {"language", words ? Json(words->language()) : Json()},
                          {"hero", hero ? Json{{"x", hero->x}, {"y", hero->y}} : Json()}});
    }

private:
    static std::vector<std::string> openForms() {
        const auto* forms = Program::existing<ZelkinGameFrameworkFormManager>();
        return forms ? forms->formNames() : std::vector<std::string>();
    }

    // The host comes first because the program is built on it. The extensions are registered
    // before `startGame`, so the game finds them from its first step. The portal is added only
    // when the page offers one.
    void start() {
        _program.emplace(_host.emplace());
        _bridge = make<PageBridge>();
        runtime().addExtension<ScriptBridge>(_bridge);
        if (PagePortal::isOn(*_bridge))
            runtime().addExtension<QuorrelApi>(make<PagePortal>(_bridge));
        startGame();
    }

    // Members are destroyed in reverse order, so the host, declared first, outlives the program
    // that refers to it.
    std::optional<WebHost> _host;
    std::optional<Program> _program;
    std::shared_ptr<PageBridge> _bridge;
};

EMSCRIPTEN_BINDINGS(game) {
    emscripten::class_<WebGame>("WebGame")
        .constructor()
        .function("turn", &WebGame::turn)
        .function("isShowing", &WebGame::isShowing)
        .function("state", &WebGame::state);
}

} // namespace
} // namespace scurrabel
