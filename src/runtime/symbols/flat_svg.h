#pragma once

#include "runtime/symbols/figure.h"

#include <string>
#include <vector>

namespace scurrabel {

/// Appends a filled `<path>` in pixel coordinates, in the few forms that the SVG reader draws exactly. Its gradient,
/// if it has one, is named by `number`.
void appendFlatPath(std::string& svg, const std::vector<Polyline>& polygons, bool evenOdd, const FigurePaint& paint,
                    double opacity, const Matrix& toPixels, int number);
/// A document that shows `area` of these paths.
std::string flatDocument(const std::string& paths, const Rect& area);

} // namespace scurrabel
