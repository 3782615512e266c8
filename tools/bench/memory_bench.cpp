#include "replay.h"

#include "support/test_world.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace scurrabel {
namespace {

/// What the program holds on the heap, without what the headless host has noted down.
double heapKib(HeadlessHost& host) {
    host.logLines = decltype(host.logLines)();
    host.audio().played = decltype(host.audio().played)();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void memoryOverLevelStarts(benchmark::State& state) {
    Driver game(quietOptions());
    const auto startLevels = [&](int count) {
        for (int start = 0; start < count; ++start) {
            game.level(GameEngine::companyPack, start % companyLevels);
            game.frames(120);
        }
        game.level(GameEngine::companyPack, 0);
        return heapKib(game.simulation().host);
    };
    for ([[maybe_unused]] auto iteration : state) {
        const double before = startLevels(companyLevels);
        state.counters["heap_KiB"] = before;
        state.counters["growth_KiB"] = startLevels(500) - before;
    }
}
BENCHMARK(memoryOverLevelStarts)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One unbroken run, over sectors in which nothing can kill the hero. Nor may anything hold it back: the pursuer keeps
/// what it gains, so even a bush now and then brings it up to the hero within the hour.
void memoryOverAnHourOfSurvival(benchmark::State& state) {
    Layout sector = withFloor({{"SimpleElementBonusMagnet", 830, 580}});
    for (int x = 0; x < 2000; x += 100)
        sector.push_back({"SimpleElementBonusApple", 1.0 * x, 560});
    TestWorld world(
        {.sectors = {sector, sector, sector}, .mode = GameMode::Survive, .rules = {.timeToStartPursuer = 1e6}});
    const auto playMinutes = [&](int minutes) {
        for (int second = 0; second < 60 * minutes; ++second) {
            world.tap({700, 400});
            world.key('2', true);
            world.key('2', false);
            world.frames(59);
        }
        return heapKib(world.host);
    };
    for ([[maybe_unused]] auto iteration : state) {
        const double before = playMinutes(2);
        state.counters["heap_KiB"] = before;
        state.counters["growth_KiB"] = playMinutes(60) - before;
    }
    if (TestWorld::topForm() != "level")
        state.SkipWithError("the run has ended");
}
BENCHMARK(memoryOverAnHourOfSurvival)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The most that the textures alive at one time take, from the game's start to the end of each level's solution.
void textureMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        double most = 0;
        int level = 0;
        for (int played = 1; played <= companyLevels; ++played) {
            Driver game(quietOptions());
            const OffscreenGraphics& graphics = game.simulation().host.graphics();
            replaySolution(game, played, [&] {
                game.frames(1);
                if (graphics.textureBytes() > most)
                    std::tie(most, level) = std::pair(graphics.textureBytes(), played);
            });
        }
        state.counters["peak_MiB"] = most / 0x1p20;
        state.counters["level"] = level;
    }
}
BENCHMARK(textureMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scurrabel
