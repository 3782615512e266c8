#pragma once

#include "runtime/symbols/symbol_instance.h"

namespace scurrabel {

/// One frame of a symbol as texels.
struct BakedFrame {
    /// Trimmed to what is visible, with the colour bled into its clear texels.
    Bitmap picture;
    /// The hint, as seen from the picture's top left corner.
    Rect frame;
    double density = 1;
};

/// The current frame, which must have a hint.
BakedFrame bakeFrame(const SymbolInstance& instance, double density);

} // namespace scurrabel
