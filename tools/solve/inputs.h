#pragma once

#include "runtime/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace scurrabel {

/// A finger put down or lifted, or a key struck.
enum class Action { Press, Lift, Drop, Strike, Boar, Fly };

struct Input {
    /// How many frames of the level pass before it.
    int frame;
    Action action;
};

/// In the order of their frames.
using Inputs = std::vector<Input>;

/// Clear of the HUD on every screen.
inline constexpr Point touchPoint{700, 400};

/// Nothing for what the finger does.
std::optional<int> keyOf(Action action);

/// The driver's commands for these inputs, from the level's first frame until `lastFrame`.
std::string scriptOf(const Inputs& inputs, int lastFrame);

/// Lifting the finger does not count.
int countPresses(const Inputs& inputs);

} // namespace scurrabel
