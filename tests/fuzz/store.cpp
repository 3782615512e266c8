// The stores' files as the game reads them at start: its progress, its settings, the other games seen, the medals.
#include "framework/addons.h"
#include "framework/extensions/more_games_module.h"
#include "fuzz/fuzzed_program.h"
#include "game/games/game_engine.h"
#include "runtime/runtime.h"
#include "runtime/services/game_center_service.h"

using namespace scurrabel;

// The input fills every store before the framework starts, so the engine reads arbitrary progress.
// Whatever it makes of that must stay in range: no negative count for a completed level, and a
// rating of at most `mostStars`.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedProgram program({.input = {reinterpret_cast<const char*>(data), size}, .asStores = true});
    GameEngine& engine = GameEngine::instance();
    engine.ini(parseXml(runtime().embedded("packs.xml"))->document_element());
    for (unsigned pack = 0; pack < engine.packs().size(); ++pack)
        for (unsigned level = 0; level <= engine.packs()[pack].levels.size(); ++level)
            if (engine.isLevelComplete(pack, level) && engine.getLevelFructs(pack, level) < 0)
                __builtin_trap();
    if (engine.rating() > GameEngine::mostStars)
        __builtin_trap();
    engine.getTotalScore();
    // Writing comes after the checks, so these see the progress as it was read.
    engine.setLevelFructs(0, 0, 1);
    engine.setLevelTime(0, 0, 1);
    ZelkinMoreGamesModule::instance().games();
    ZelkinMoreGamesModule::instance().amount_notifications();
    GameCenterService* gameCenter = runtime().extension<GameCenterService>();
    gameCenter->showAchievements();
    gameCenter->showLeaderboard("");
    gameCenter->reportScore(3, GameEngine::IOS_TOP_SCORE_MODE_1);
    program.settle();
    return 0;
}
