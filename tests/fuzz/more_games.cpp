// The asset server's list of the maker's other games.
#include "framework/extensions/more_games_module.h"
#include "fuzz/fuzzed_program.h"

using namespace scurrabel;

// The constructor has already settled, so the module must be initialised whatever the reply held,
// even if it was no list at all. The calls after it work on what was understood.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedProgram program({.input = {reinterpret_cast<const char*>(data), size}, .replyTo = "games.xml"});
    ZelkinMoreGamesModule& module = ZelkinMoreGamesModule::instance();
    if (!module.initialized())
        __builtin_trap();
    module.games();
    module.natificate();
    module.clearNewGamesNotifications();
    program.settle();
    return 0;
}
