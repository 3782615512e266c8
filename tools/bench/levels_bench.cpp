#include "replay.h"

#include "framework/framework.h"
#include "game/games/game_engine.h"

#include <benchmark/benchmark.h>

namespace scurrabel {
namespace {

constexpr int replays = 3;

/// A run is the same every time, so the least of a frame's times is its cost without the machine's interruptions.
std::vector<double> frameTimes(int level) {
    std::vector<double> times;
    for (int replay = 0; replay < replays; ++replay) {
        Driver game(quietOptions());
        std::size_t index = 0;
        replaySolution(game, level, [&] {
            const double seconds = secondsOf([&] { game.frames(1); });
            times.resize(std::max(times.size(), index + 1), seconds);
            times[index] = std::min(times[index], seconds);
            ++index;
        });
    }
    return times;
}

void ticksOfTheSolutions(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> times;
        for (int level = 1; level <= companyLevels; ++level) {
            const std::vector<double> own = frameTimes(level);
            times.insert(times.end(), own.begin(), own.end());
        }
        state.SetIterationTime(median(times));
        state.counters["slowest_us"] = *std::max_element(times.begin(), times.end()) * 1e6;
        state.counters["ticks"] = static_cast<double>(times.size());
    }
}
BENCHMARK(ticksOfTheSolutions)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

/// The slowest frame under the gate is the one that clears the old form and builds the level.
void openingTheLongestLevel(benchmark::State& state) {
    Driver game(quietOptions());
    game.until("main_menu");
    GameEngine::instance().current_level = companyLevels - 1;
    for ([[maybe_unused]] auto iteration : state) {
        framework().goToForm("level");
        double slowest = 0;
        while (Driver::gateRuns())
            slowest = std::max(slowest, secondsOf([&] { game.frames(1); }));
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(openingTheLongestLevel)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scurrabel
