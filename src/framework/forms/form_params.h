#pragma once

#include <vector>

namespace scurrabel {

/// The numbers that a request hands to its form; empty when it gave none.
using FormParams = std::vector<double>;

} // namespace scurrabel
