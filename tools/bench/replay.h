#pragma once

#include "drive/driver.h"

#include <chrono>

namespace scurrabel {

inline constexpr int companyLevels = 24;

/// The log is put together as in the real game, and then dropped.
HeadlessOptions quietOptions();

/// Plays a level's solution to its end. Each frame after the level's opening is left to `frame`, which must run it.
void replaySolution(Driver& game, int level, const std::function<void()>& frame);

template <class Action>
double secondsOf(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values);

} // namespace scurrabel
