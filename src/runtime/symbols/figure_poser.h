#pragma once

#include "runtime/symbols/figure.h"

namespace scurrabel {

/// An instance of a symbol on its first frame. Both functions throw `SymbolError`.
Figure poseSymbol(const SymbolSources& sources, const SvgElement& symbol);
/// The same instance on another of its frames.
Figure poseFrame(const SymbolSources& sources, FigureInstance instance, int frame);

} // namespace scurrabel
