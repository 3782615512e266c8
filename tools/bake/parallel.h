#pragma once

#include <cstddef>
#include <functional>

namespace scurrabel {

/// Calls `job` with each index below `count`, on all cores. Every job runs even when others throw; one `BakeError`
/// then lists their different messages in the order of the indices.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace scurrabel
