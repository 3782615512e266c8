/*
 * Paints a figure in two passes. LayerPlanner walks the tree and lists layers in painting order,
 * each limited to the pixels it can touch, with neighbouring paths joined into one run of SVG
 * text. Compositor then rasterises the runs, merges and masks the groups, and lays the results
 * over the target. Areas are in target pixels with whole-number edges, so their sizes and offsets
 * can be cast to int.
 */
#include "runtime/symbols/figure_painter.h"

#include "runtime/symbols/flat_svg.h"

#include <algorithm>

namespace scurrabel {
namespace {

/// How far, in pixels, the lines that stand for a curve may stray from it.
constexpr double pixelTolerance = 0.04;

/// A rectangle of pixels that is made apart and then laid over what is below. It is either a run of paths that
/// the SVG reader draws in one go, or a group of layers that is clipped or faded as a whole.
struct Layer {
    Rect area;
    std::string paths;
    // A group uses these and leaves its paths empty, which is how the two kinds are told apart.
    std::vector<Layer> inner, mask;
    double opacity = 1;
};

Rect pixelsTouched(const Rect& rect) {
    // Rounds outwards to take in pixels that are partly covered: from 1.2 to 3.1 gives left 1 and
    // width 3.
    const double left = std::floor(rect.x), top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

Rect nearestPixels(const Rect& rect) {
    // The edges are rounded, not the width, so two rectangles that share an edge at 10.4 both put
    // it at 10.
    const double left = roundHalfUp(rect.x), top = roundHalfUp(rect.y);
    return {left, top, roundHalfUp(rect.right()) - left, roundHalfUp(rect.bottom()) - top};
}

Rect areaOf(const std::vector<Layer>& layers) {
    Rect area = layers.empty() ? Rect{} : layers.front().area;
    for (const Layer& layer : layers)
        area = area.united(layer.area);
    return area;
}

/// Whether fading each paint on its own gives the same picture as fading the figure.
bool isSinglePaint(const Figure& figure) {
    // With a fill and a stroke at opacity 0.5, the fill would show through the stroke if each were
    // faded alone. Several children may overlap in the same way.
    if (figure.shape)
        return !figure.shape->fill || !figure.shape->stroke;
    return figure.children.size() == 1 && isSinglePaint(figure.children.front());
}

/// Turns figures into as few and as small layers as will do.
class LayerPlanner {
public:
    // Adds what is inside the figure. Its own matrix, opacity and clip are the caller's concern;
    // addFigure deals with them for children.
    void addContent(std::vector<Layer>& layers, const Figure& figure, const Matrix& matrix, const Rect& view,
                    double opacity) {
        if (figure.shape)
            return addShape(layers, *figure.shape, matrix, view, opacity);
        const std::optional<Rect> cut = figure.cut();
        if (!cut)
            return addChildren(layers, figure, matrix, view, opacity);

        // An upright hint cuts at whole pixels, so that tiles meet without a seam.
        Layer group;
        Rect inside = nearestPixels(matrix.apply(*cut));
        // A turned or skewed hint may not be upright in pixels, so its four corners become a
        // filled mask, and the view shrinks to the pixels that this mask touches.
        if (matrix.b != 0 || matrix.c != 0) {
            const Polyline corners{
                {{cut->x, cut->y}, {cut->right(), cut->y}, {cut->right(), cut->bottom()}, {cut->x, cut->bottom()}}};
            addPath(group.mask, {corners}, false, {}, matrix, view, 1);
            inside = areaOf(group.mask);
        }
        // An opacity below 1 gets here only for a figure with a single paint, so it can go down to
        // the children. The group itself keeps 1, or the fading would count twice.
        addChildren(group.inner, figure, matrix, view.intersection(inside), opacity);
        addGroup(layers, std::move(group));
    }

private:
    void addChildren(std::vector<Layer>& layers, const Figure& figure, const Matrix& matrix, const Rect& view,
                     double opacity) {
        for (const Figure& child : figure.children)
            if (child.opacity > 0 && !view.empty())
                addFigure(layers, child, matrix * child.matrix, view, opacity * child.opacity);
    }

    void addFigure(std::vector<Layer>& layers, const Figure& figure, const Matrix& matrix, Rect view, double opacity) {
        // Without a clip, and where fading the paints one by one is good enough, no group is
        // needed and the paths can join the run before them. Otherwise the content is planned at
        // full opacity and the group is faded once.
        if (!figure.clip && (opacity == 1 || isSinglePaint(figure)))
            return addContent(layers, figure, matrix, view, opacity);
        Layer group{.opacity = opacity};
        if (figure.clip) {
            addContent(group.mask, *figure.clip, matrix, view, 1);
            // A clip that touches no pixel makes the view empty, so the group gets no content and
            // addGroup drops it. That is why make can take an empty mask to mean that there is no
            // clip.
            view = areaOf(group.mask);
        }
        addContent(group.inner, figure, matrix, view, 1);
        addGroup(layers, std::move(group));
    }

    static void addGroup(std::vector<Layer>& layers, Layer group) {
        // The area comes from the layers that were added, not from the view, which keeps the
        // bitmaps small. A group that is kept has at least one inner layer, as merge requires.
        group.area = areaOf(group.inner);
        if (!group.area.empty())
            layers.push_back(std::move(group));
    }

    void addShape(std::vector<Layer>& layers, const FigureShape& shape, const Matrix& matrix, const Rect& view,
                  double opacity) {
        // Flattening happens in the shape's own units, so the tolerance is divided by the larger
        // stretch of the two axes. At a scale of 2 it is 0.02 units, which is again 0.04 pixels.
        const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
        // The negated comparison turns away NaN as well as 0 before the division.
        if ((!shape.fill && !shape.stroke) || !(scale > 0))
            return;
        const double tolerance = pixelTolerance / scale;
        const std::vector<Polyline> lines = shape.outline->flattened(tolerance);
        if (shape.fill && !shape.strokeFirst)
            addPath(layers, lines, shape.evenOdd, *shape.fill, matrix, view, opacity);
        if (shape.stroke)
            addPath(layers, strokeArea(lines, shape.strokeStyle, tolerance), false, *shape.stroke, matrix, view,
                    opacity);
        if (shape.fill && shape.strokeFirst)
            addPath(layers, lines, shape.evenOdd, *shape.fill, matrix, view, opacity);
    }

    void addPath(std::vector<Layer>& layers, const std::vector<Polyline>& polygons, bool evenOdd,
                 const FigurePaint& paint, const Matrix& matrix, const Rect& view, double opacity) {
        std::optional<Rect> bounds;
        includePoints(bounds, polygons, matrix);
        const Rect area = view.intersection(pixelsTouched(bounds.value_or(Rect{})));
        if (area.empty())
            return;
        // Only the last layer can take another path. After a group a new run begins, because the
        // path must be laid over that group.
        if (layers.empty() || layers.back().paths.empty())
            layers.push_back({area});
        Layer& run = layers.back();
        run.area = run.area.united(area);
        appendFlatPath(run.paths, polygons, evenOdd, paint, opacity, matrix, ++_paths);
    }

    int _paths = 0;
};

class Compositor {
public:
    explicit Compositor(const SvgRasteriser& rasteriser) : _rasteriser(rasteriser) {}

    /// `target` stands for `area`.
    void lay(Bitmap& target, const Rect& area, std::span<const Layer> layers) const {
        for (const Layer& layer : layers)
            if (const Rect part = area.intersection(layer.area); !part.empty())
                target.draw(make(layer, part), static_cast<int>(part.x - area.x), static_cast<int>(part.y - area.y),
                            layer.opacity);
    }

private:
    // Leaves out the layer's opacity, which lay applies when it draws the picture.
    Bitmap make(const Layer& layer, const Rect& area) const {
        if (!layer.paths.empty())
            return _rasteriser(flatDocument(layer.paths, area), static_cast<int>(area.width),
                               static_cast<int>(area.height));
        Bitmap picture = merge(layer.inner, area);
        if (layer.mask.empty())
            return picture;
        const Bitmap mask = merge(layer.mask, area);
        const std::span<Pixel> pixels = picture.pixels();
        const std::span<const Pixel> cover = mask.pixels();
        // Only alpha is scaled, and 127 is added to round to the nearest value: 200 under a cover
        // of 128 gives (25600 + 127) / 255, or 100.
        for (std::size_t i = 0; i < std::min(pixels.size(), cover.size()); ++i)
            pixels[i].a = static_cast<std::uint8_t>((pixels[i].a * cover[i].a + 127) / 255);
        return picture;
    }

    Bitmap merge(std::span<const Layer> layers, const Rect& area) const {
        const Layer& first = layers.front();
        // A first layer that fills the area at full opacity can serve as the base, which saves a
        // blank bitmap and a draw. A fainter one must go through lay to be faded.
        const bool firstCovers = first.opacity == 1 && area.intersection(first.area) == area;
        Bitmap picture =
            firstCovers ? make(first, area) : Bitmap(static_cast<int>(area.width), static_cast<int>(area.height));
        lay(picture, area, layers.subspan(firstCovers ? 1 : 0));
        return picture;
    }

    const SvgRasteriser& _rasteriser;
};

} // namespace

void paintFigure(Bitmap& target, const Figure& figure, const Matrix& toPixels, const SvgRasteriser& rasteriser) {
    const Rect view{0, 0, 1.0 * target.width(), 1.0 * target.height()};
    std::vector<Layer> layers;
    // The figure's own matrix, opacity and clip are not applied, since toPixels maps from inside
    // the figure.
    LayerPlanner().addContent(layers, figure, toPixels, view, 1);
    Compositor(rasteriser).lay(target, view, layers);
}

} // namespace scurrabel
