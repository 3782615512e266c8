/*
 * Runs one level, compiled from its source, in the real game and reports what a frame shows as a
 * `Sight`. The constructor generates the layouts and the level file, opens a driver session on
 * them and saves the checkpoint that `restart` goes back to. `play` ties the rest together: it
 * looks, applies the inputs due in that frame, runs one frame and looks again. The session is made
 * and used inside a `Rewinder::Scope`, which keeps it in the memory that checkpoints rewind.
 */
#include "solve/game.h"

#include "bake/files.h"
#include "bake/levels/level_files.h"
#include "display/native_stage.h"
#include "drive/driver.h"
#include "framework/addons.h"
#include "framework/depositary/virtual/layout_writer.h"
#include "host/sdl/svg.h"
#include "runtime/text.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/units_manager.h"
#include "world/view/additional/boss.h"
#include "world/view/level_elements/platforms/platform.h"
#include "world/view/sector.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace scurrabel {
namespace {

/// Below this the hero has missed the floor for good.
constexpr double pointOfNoReturn = 660;
constexpr double pursuerReach = 290;
// The order gives the bits of `Sight::ready`: Strike and Fly ready without Borov is 1 + 4 = 5.
constexpr std::array buttons{ModeId::Strike, ModeId::Borov, ModeId::Fly};

/// The gameplay layouts, with the sectors of this level alone.
std::string layoutsFor(const LevelSource& level, const Art& art) {
    // The level's sectors go into a copy, so the same `Art` can serve another level.
    std::vector<SymbolFile> files = art.files;
    files.push_back(sectorSymbols(level, art.library));
    const SymbolLibrary library(files, rasteriseSvg);
    std::vector<std::string> classNames;
    for (const SymbolInfo& symbol : library.symbols())
        if (symbol.layout == "games")
            classNames.push_back(symbol.className);
    return generateVirtualStructure(library, classNames);
}

Place placeOf(const Unit& hero) {
    const auto& sectors = LevelsManager::getInstance().arrSectors();
    // The list must not be empty. With the last sector at x 900, a hero at 1150 is in it, at 250.
    // Sector numbers count from 1 in the record and from 0 in a `Place`.
    const Sector& sector = sectors.back()->x <= hero.x ? *sectors.back() : *sectors.front();
    return {static_cast<std::size_t>(sector.record->currentSectorNum - 1), {hero.x - sector.x, hero.y}};
}

// The order of the tests matters, and `sight` must already hold the gap and the clones. A level
// that has stopped never gives `Running`: a living hero has won, and a dead one passes the test
// for clones and ends in one of the last three fates.
Fate fateOf(const Unit& hero, const Sight& sight) {
    const bool isRunning = EngineManager::getInstance().isLevelStarted;
    if (!isRunning && !hero.isDead)
        return Fate::Won;
    // Within reach the run counts as lost even while the level still runs, but no longer once the
    // level is completed.
    if (sight.pursuerGap < pursuerReach && !LevelsManager::getInstance().isLevelCompleted())
        return Fate::Caught;
    // As long as a clone is left, a hit or a fall of the hero himself does not end the run.
    if (sight.clones > 0 && isRunning)
        return Fate::Running;
    if (hero.isHited)
        return Fate::KnockedOut;
    return hero.isDead || (hero.y > pointOfNoReturn && !hero.isAloft()) ? Fate::Drowned : Fate::Running;
}

} // namespace

Art::Art(const std::filesystem::path& folder) : files(readSymbolFiles(folder)), library(files, rasteriseSvg) {
    failOnProblems(library.problems());
}

struct Game::Session {
    Driver driver;
    int frame = 0;
    double scrolled = 0;
};

// The members are set in the order of their declaration, and this relies on it: `open` reads the
// three strings, the frame rate needs the stage that the session brings up, and `_start` is saved
// last, with the level open. Level 5 is opened by `level 0 4`, for the driver counts from 0.
Game::Game(const LevelSource& level, const Art& art, const GameOptions& options)
    : _opening(level.number == surviveLevel ? "level 1 0" : concat("level 0 ", level.number - 1)),
      _layouts(layoutsFor(level, art)), _levels(levelsFile({&level, 1})), _session(open(options)),
      _frameRate(static_cast<int>(nativeStage().frameRate)) {}

Game::Session* Game::open(const GameOptions& options) {
    const Rewinder::Scope scope;
    auto* session = new Session{Driver({.device = deviceWithScreen(options.device, options.screen),
                                        .seed = static_cast<std::uint64_t>(options.seed),
                                        .embedded = {{"game_layouts.json", _layouts}, {"levels.xml", _levels}},
                                        .log = [](const std::string&) {}})};
    session->driver.run(_opening);
    return session;
}

Sight Game::look() const {
    const Rewinder::Scope scope;
    const EngineManager& engine = EngineManager::getInstance();
    const LevelsManager& levels = LevelsManager::getInstance();
    const Unit& hero = *engine.unitByUser();
    const Platform* ground = hero.lastStayPlatform.get();
    Sight sight{
        .frame = _session->frame,
        .place = placeOf(hero),
        .progress = _session->scrolled + hero.x,
        .pursuerGap = hero.x - StorageObjects::getInstance().getAdditionalElementByClassName(Boss::NAME)->x,
        .fruit = levels.fruits(),
        .steps = levels.steps(),
        .mode = hero.currMode,
        .isAirborne = hero.isGravity,
        .isRising = hero.isJumping,
        .isOnRope = hero.isOnRope(),
        .hasMagnet = levels.isMagnetState(),
        .isGliding = hero.isSlowFalling || hero.record->unitState == UnitState::DownParachute,
        .canDrop = hero.currMode == ModeId::Fly || (!hero.isGravity && ground && ground->typeHit == Hit::TopOnly &&
                                                    ground->typeTerrain != Terrain::Ground),
        .arcSpeed = hero.vertY,
        .arcTime = hero.timeJump,
    };
    // Has to come before `fateOf`, which reads the number of clones.
    UnitsManager::forEachHeroUnit([&](const Unit& unit) { sight.clones += !unit.isUsers() && !unit.isHited; });
    for (std::size_t button = 0; button < buttons.size(); ++button)
        sight.ready |= unsigned{engine.isModeReady(buttons[button])} << button;
    sight.fate = fateOf(hero, sight);
    return sight;
}

void Game::act(Action action) {
    const Rewinder::Scope scope;
    Simulation& simulation = _session->driver.simulation();
    if (const std::optional<int> key = keyOf(action)) {
        // A key goes down and up with no frame between, while the finger stays down until a
        // separate `Lift`.
        simulation.key(*key, true);
        simulation.key(*key, false);
    } else {
        simulation.touch(action == Action::Press ? TouchPhase::Began : TouchPhase::Ended, touchPoint);
    }
}

void Game::run(int frames) {
    const Rewinder::Scope scope;
    for (; frames > 0 && EngineManager::getInstance().isLevelStarted; --frames) {
        // `look` adds the hero's x to this sum: 100 frames at a speed of 5 and a hero at 200 make
        // a progress of 700.
        _session->scrolled += LevelsManager::getInstance().speedLvlCurrent();
        _session->driver.frames(1);
        ++_session->frame;
    }
    _session->driver.simulation().host.audio().played.clear();
}

Sight Game::play(const Inputs& inputs, int lastFrame, const std::function<void(const Sight&)>& onFrame) {
    Sight sight = look();
    // Inputs before the present frame are skipped, so one list can be played from any checkpoint:
    // from frame 25, inputs at 10 and 40 begin with the one at 40.
    auto next = std::find_if(inputs.begin(), inputs.end(), [&](Input input) { return input.frame >= sight.frame; });
    // `run` stands still once the level has stopped, but then the fate is not `Running`, so the
    // loop ends. An input at `lastFrame` itself is not applied.
    while (sight.frame < lastFrame && sight.fate == Fate::Running) {
        if (onFrame)
            onFrame(sight);
        for (; next != inputs.end() && next->frame == sight.frame; ++next)
            act(next->action);
        run(1);
        sight = look();
    }
    return sight;
}

void Game::await(std::string_view form) {
    const Rewinder::Scope scope;
    _session->driver.until(form);
}

} // namespace scurrabel
