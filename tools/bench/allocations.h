#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace scurrabel {

/// How often the program has called `operator new`.
std::size_t allocationCount();

/// Reports the allocations of an iteration as a counter of the benchmark.
inline void reportAllocations(benchmark::State& state, std::size_t total) {
    state.counters["allocations"] = {static_cast<double>(total), benchmark::Counter::kAvgIterations};
}

} // namespace scurrabel
