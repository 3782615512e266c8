#pragma once

#include "runtime/symbols/figure.h"

namespace scurrabel {

/// Lays a figure's content over `target`, through a map from the figure's own coordinates to pixels.
void paintFigure(Bitmap& target, const Figure& figure, const Matrix& toPixels, const SvgRasteriser& rasteriser);

} // namespace scurrabel
