#include "allocations.h"
#include "support/test_run.h"

#include <chrono>

namespace scurrabel {

namespace {

/// Three storeys of short pieces, with a row of fruit above the magnet's reach. The hero and its clones run without
/// input: they take three clones, a magnet in every sector, and what lies in their way.
Layout busySector() {
    Layout layout = floorBetween(0, sectorPitch);
    for (double x = 0; x < sectorPitch; x += 128) {
        layout.push_back({"PlatformFreeMiddle", x, 260});
        layout.push_back({"PlatformFreeMiddle", x, 500});
        layout.push_back({"SimpleElementBonusApple", x, 100});
        layout.push_back({"SimpleElementBonusCarrot", x + 64, 100});
        layout.push_back({"SimpleElementBonusApple", x, 220});
        layout.push_back({"SimpleElementBonusCarrot", x, 580});
    }
    return layout + Layout{{"SimpleElementClone", 700, 580}, {"SimpleElementBonusMagnet", 830, 580}};
}

struct Sample {
    double seconds;
    std::size_t allocations;
    bool streamedSector;
};

/// Plays the first 400 steps of the survive run, and measures each frame from the one in which the magnet is taken.
std::vector<Sample> playBusyRun(TestRun& run) {
    run.until([&] { return run.levels().isMagnetState(); });
    std::vector<Sample> samples;
    while (run.levels().steps() < LevelsManager::DEL_STEPS_START) {
        if (run.clones() != 3 || !run.levels().isMagnetState())
            throw std::logic_error("The busy run has lost its clones or its magnet");
        const std::size_t sectors = run.levels().arrSectors().size();
        const std::size_t allocations = allocationCount();
        const auto start = std::chrono::steady_clock::now();
        run.frames(1);
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        const Sample sample{time.count(), allocationCount() - allocations, run.levels().arrSectors().size() > sectors};
        samples.push_back(sample);
    }
    return samples;
}

template <class Field>
Field median(std::vector<Sample> samples, Field Sample::*field) {
    std::sort(samples.begin(), samples.end(), [&](const Sample& a, const Sample& b) { return a.*field < b.*field; });
    return samples[samples.size() / 2].*field;
}

// The figures are the medians of the frames that they are about, over five runs.
void frameOfBusyRun(benchmark::State& state, bool streamingSector) {
    constexpr int runs = 5;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<Sample> samples;
        for (int played = 0; played < runs; ++played) {
            TestRun run({.sectors = {busySector(), busySector()}, .mode = GameMode::Survive});
            for (const Sample& sample : playBusyRun(run))
                if (sample.streamedSector == streamingSector)
                    samples.push_back(sample);
        }
        state.SetIterationTime(median(samples, &Sample::seconds));
        reportAllocations(state, median(samples, &Sample::allocations));
        state.counters["frames"] = static_cast<double>(samples.size());
        state.counters["slowest_us"] =
            std::max_element(samples.begin(), samples.end(),
                             [](const Sample& a, const Sample& b) { return a.seconds < b.seconds; })
                ->seconds *
            1e6;
    }
}

BENCHMARK_CAPTURE(frameOfBusyRun, tick, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frameOfBusyRun, streamingSector, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace scurrabel
