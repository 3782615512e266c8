#pragma once

#include "runtime/symbols/outline.h"

#include <vector>

namespace scurrabel {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
    double width = 1;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    double miterLimit = 4;
    std::vector<double> dashes;
    double dashOffset = 0;
};

/// The area that a stroke covers, as polygons to fill by the non-zero rule. The SVG reader's own strokes keep one
/// width in all directions, which is wrong under every squash and stretch.
std::vector<Polyline> strokeArea(const std::vector<Polyline>& lines, const StrokeStyle& style, double tolerance);

} // namespace scurrabel
