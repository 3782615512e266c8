#pragma once

#include "framework/forms/form_manager.h"
#include "framework/framework.h"
#include "framework/gate/gates_manager.h"
#include "game/games/game_engine.h"
#include "game/start.h"
#include "host/headless/simulation.h"
#include "runtime/runtime.h"
#include "world/controller/managers/application_facade.h"
#include "world/view/app_basement.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace scurrabel {

/// One child of a layout. The class name is without its "Asset", and the position is the picture's top left corner.
struct Placed {
    std::string className;
    double x = 0;
    double y = 0;
    std::string name = "piece";
    double degrees = 0;
};

using Layout = std::vector<Placed>;

/// A floor from the left end of a sector to its right one, with the pieces after it.
inline Layout withFloor(const Layout& pieces = {}) {
    Layout layout{{"Platform8FloorMiddle", 0, 620}, {"Platform8FloorMiddle", 1024, 620}};
    layout.insert(layout.end(), pieces.begin(), pieces.end());
    return layout;
}

/// A level's entry in the levels file. By default every mode is enabled and the pursuer never starts.
struct LevelRules {
    int location = 1;
    double timeToStartPursuer = 999;
    double timeOutPursuer = 999;
    double timeMovePursuer = 0;
    double pursuerStep = 0;
    bool strike = true;
    bool borov = true;
    bool fly = true;
    bool backgroundsMove = true;
};

struct WorldOptions {
    /// The sectors of both the first company level and the survive run.
    std::vector<Layout> sectors{withFloor(), withFloor(), withFloor()};
    GameMode mode = GameMode::Company;
    LevelRules rules;
    /// "ios-slow" runs at 30 frames a second.
    std::string device = "ios";
    std::uint64_t seed = 1;
    /// Further layouts by their names without "Asset", and data files in place of the game's.
    std::map<std::string, Layout> layouts;
    std::map<std::string, std::string> files;
};

/// The data of a `TestWorld`, which has to outlast its program.
class TestWorldFiles {
protected:
    explicit TestWorldFiles(const WorldOptions& options) : _files(options.files) {
        _files.emplace("game_layouts.json", layoutsFile(options));
        _files.emplace("levels.xml", levelsFile(options.rules));
    }

    HeadlessOptions hostOptions(const WorldOptions& options) const {
        EmbeddedFiles embedded = embeddedFiles();
        for (const auto& [name, text] : _files)
            embedded[name] = text;
        return {.device = deviceProfile(options.device).value(), .seed = options.seed, .embedded = std::move(embedded)};
    }

private:
    static Json record(const Placed& piece) {
        return {{"cl", "Asset" + piece.className},
                {"n", piece.name},
                {"t", 0},
                {"x", piece.x},
                {"y", piece.y},
                {"r", piece.degrees},
                {"sx", 1},
                {"sy", 1},
                {"ch", Json::array()}};
    }

    static std::string layoutsFile(const WorldOptions& options) {
        Json document = parseJson(embeddedFiles().at("game_layouts.json"));
        for (auto entry = document.begin(); entry != document.end();)
            entry = entry.key().starts_with("AssetSector_") ? document.erase(entry) : std::next(entry);

        std::map<std::string, Layout> layouts = options.layouts;
        for (const int level : {0, 1})
            for (std::size_t i = 0; i < options.sectors.size(); ++i)
                layouts[join("_", "Sector", level, i + 1)] = options.sectors[i];
        for (const auto& [name, pieces] : layouts) {
            Json& root = document["Asset" + name] = record({name});
            for (const Placed& piece : pieces)
                root["ch"].push_back(record(piece));
        }
        return writeJson(document);
    }

    static std::string levelsFile(const LevelRules& rules) {
        const auto tag = [](const char* name, const auto&... content) {
            return concat("<", name, ">", content..., "</", name, ">");
        };
        const auto mode = [&](const char* id, int enable) { return tag("mode", tag("id", id), tag("enable", enable)); };
        const std::string fields = concat(
            tag("locationNum", rules.location), tag("bgFarMove", int{rules.backgroundsMove}),
            tag("bgNearMove", int{rules.backgroundsMove}), tag("timeToStartPursuer", rules.timeToStartPursuer),
            tag("timeOutPursuer", rules.timeOutPursuer), tag("timeMovePursuer", rules.timeMovePursuer),
            tag("pursuerStep", rules.pursuerStep),
            tag("modes", mode("ModeStrike", rules.strike), mode("ModeBorov", rules.borov), mode("ModeFly", rules.fly)));
        return tag("Levels", tag("level", tag("id", "Level_0"), fields), tag("level", tag("id", "Level_1"), fields));
    }

    std::map<std::string, std::string> _files;
};

/// The real game with small sectors in place of its own. It starts in the frame in which the level's world has been
/// built, while the gate is still opening; `settle` waits for the gate, which takes touches meanwhile.
///
///     TestWorld world({.sectors = {withFloor({{"SimpleElementBonusApple", 900, 580}})}});
///     world.frames(200);
class TestWorld : private TestWorldFiles, public Simulation {
public:
    explicit TestWorld(const WorldOptions& options = {}) : TestWorldFiles(options), Simulation(hostOptions(options)) {
        startGame();
        runtime().setPackageLoaded(1);
        waitFor([] { return !topForm().empty(); }, "the first form");
        openLevel(options.mode);
    }

    static std::string topForm() {
        const auto names = ZelkinGameFrameworkFormManager::instance().formNames();
        return names.empty() ? std::string() : names.back();
    }

    static AppBasement& root() { return *appFacade().appBasement(); }

    /// Runs until no gate does.
    void settle() {
        waitFor([] { return !ZelkinGameFrameworkGatesManager::instance().active(); }, "the gate");
    }

    /// Opens the level from any other form.
    void openLevel(GameMode mode = GameMode::Company) {
        settle();
        GameEngine::instance().current_pack =
            mode == GameMode::Company ? GameEngine::companyPack : GameEngine::survivePack;
        GameEngine::instance().current_level = 0;
        framework().goToForm("level");
        waitFor([] { return topForm() == "level" && appFacade().appBasement(); }, "the level");
    }

    /// Runs until the main menu has replaced the level.
    void leaveLevel() {
        settle();
        framework().goToForm("main_menu");
        waitFor([] { return topForm() == "main_menu"; }, "the main menu");
    }

private:
    void waitFor(const std::function<bool()>& condition, std::string_view what) {
        if (!until(condition))
            throw std::runtime_error(concat("Waited in vain for ", what));
    }
};

} // namespace scurrabel
