#pragma once

#include <string_view>

namespace scurrabel {

/// So many repetitions that a loop never ends.
inline constexpr int endlessLoops = 1'000'000;

/// A switch of the framework store, which is on unless it is stored as off.
bool storedSwitch(std::string_view key);
void storeSwitch(std::string_view key, bool on);
void warnOfMissingSound();

} // namespace scurrabel
