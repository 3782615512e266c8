#include "bake/pictures/frames.h"

#include "bake/files.h"
#include "bake/pictures/atlas.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr double roundingNoise = 1e-6;

/// A clear texel around the picture keeps its edge smooth when it is turned or scaled. An edge that lies on the
/// hint's gets none: it may be where two tiles meet.
Rect withMargin(const Rect& visible, const Rect& hint) {
    const auto margin = [](double edge, double hintEdge) { return edge == hintEdge ? 0 : 1; };
    const double left = visible.x - margin(visible.x, hint.x);
    const double top = visible.y - margin(visible.y, hint.y);
    return {left, top, visible.right() + margin(visible.right(), hint.right()) - left,
            visible.bottom() + margin(visible.bottom(), hint.bottom()) - top};
}

} // namespace

BakedFrame bakeFrame(const SymbolInstance& instance, double density) {
    // The hint is stretched to whole texels, so that a tile's last row and column are as opaque as the others.
    const Rect hint = instance.hint().value();
    const Point size{hint.width * density, hint.height * density};
    const Point texels{std::ceil(size.x - roundingNoise), std::ceil(size.y - roundingNoise)};
    const Matrix toTexels =
        Matrix::scaling(texels.x / hint.width, texels.y / hint.height) * Matrix::translation(-hint.x, -hint.y);

    const Rect drawn = toTexels.apply(instance.drawnBounds());
    if (std::max(drawn.width, drawn.height) > largestAtlasSide)
        throw BakeError(instance.className + " is larger than an atlas");
    const Point corner{std::floor(drawn.x) - 1, std::floor(drawn.y) - 1};
    Bitmap canvas(static_cast<int>(std::ceil(drawn.right()) + 1 - corner.x),
                  static_cast<int>(std::ceil(drawn.bottom()) + 1 - corner.y));
    instance.draw(canvas, Matrix::translation(-corner.x, -corner.y) * toTexels);

    const Rect visible = canvas.visibleBounds();
    if (visible.empty())
        return {Bitmap(1, 1), {0, 0, size.x, size.y}, density};
    const Rect kept = withMargin(visible, {-corner.x, -corner.y, texels.x, texels.y})
                          .intersection({0, 0, 1.0 * canvas.width(), 1.0 * canvas.height()});
    BakedFrame baked{canvas.cropped(kept), {0 - corner.x - kept.x, 0 - corner.y - kept.y, size.x, size.y}, density};
    baked.picture.bleed();
    return baked;
}

} // namespace scurrabel
