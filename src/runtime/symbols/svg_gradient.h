#pragma once

#include "runtime/symbols/figure.h"

#include <optional>
#include <vector>

namespace scurrabel {

/// The gradient on `outline` at `time`. `chain` is a gradient element followed by those that it inherits from.
/// Nothing where SVG paints nothing: without stops, or in percentages of a shape without area.
std::optional<Gradient> poseGradient(const std::vector<const SvgElement*>& chain, const Outline& outline, double time);

} // namespace scurrabel
