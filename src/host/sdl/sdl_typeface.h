#pragma once

#include "runtime/graphics.h"

namespace scurrabel {

class Host;

/// The game's font from the host's application directory. When that is missing or damaged, the host is told to fail
/// and the typeface draws nothing.
std::unique_ptr<Typeface> openTypeface(Host& host);

} // namespace scurrabel
