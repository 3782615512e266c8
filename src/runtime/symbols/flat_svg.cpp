/*
 * Writes filled polygons as SVG text whose coordinates are already pixels, so the paths need no
 * transform beyond a shift. appendFlatPath emits the gradient first, if there is one, and then the
 * path that refers to it by id. Text gathered from such calls goes to flatDocument, which gives it
 * a size and moves the wanted area to the origin.
 */
#include "runtime/symbols/flat_svg.h"

#include <algorithm>

namespace scurrabel {
namespace {

/// The reader steps along an edge in fixed point, and drifts by whole pixels over a tall slanting one.
constexpr double tallestEdge = 24;
/// Further out, the reader's fixed-point numbers overflow.
constexpr double furthestPixel = 100000;

void appendAttribute(std::string& svg, std::string_view name, double value, int decimals) {
    svg.append(" ").append(name).append("=\"");
    const std::size_t space = svg.size();
    appendSvgNumber(svg, value, decimals);
    // appendSvgNumber puts a separator before the number, which suits a list but not an opening
    // quote, so that one character is taken out again.
    svg.erase(space, 1) += '"';
}

void appendStop(std::string& svg, const Gradient::Stop& stop, double offset) {
    svg += "<stop stop-color=\"" + formatSvgColor(stop.color) + '"';
    appendAttribute(svg, "offset", offset, 4);
    appendAttribute(svg, "stop-opacity", stop.opacity, 3);
    svg += "/>";
}

void appendGradient(std::string& svg, const Gradient& gradient, const Matrix& toPixels, const std::string& id) {
    svg +=
        gradient.radial ? R"(<radialGradient cx="0" cy="0" r="1")" : R"(<linearGradient x1="0" y1="0" x2="1" y2="0")";
    svg += " id=\"" + id + R"(" gradientUnits="userSpaceOnUse" gradientTransform="matrix()";
    // The reader takes a pixel's colour at its top left corner, not at its centre.
    const Matrix m = Matrix::translation(-0.5, -0.5) * toPixels * gradient.matrix;
    for (const double number : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        appendSvgNumber(svg, number, 4);
    svg += ")\">";
    // The end stops are repeated at 0 and 1, so stops at 0.2 and 0.8 are written as 0, 0.2, 0.8
    // and 1. The list of stops must not be empty.
    appendStop(svg, gradient.stops.front(), 0);
    for (const Gradient::Stop& stop : gradient.stops)
        appendStop(svg, stop, stop.offset);
    appendStop(svg, gradient.stops.back(), 1);
    svg += gradient.radial ? "</radialGradient>" : "</linearGradient>";
}

void appendPolygon(std::string& svg, const std::vector<Point>& points, const Matrix& toPixels) {
    const auto mapped = [&](std::size_t index) {
        // fmin and fmax pass over a NaN, which becomes furthestPixel, so the cast to int below
        // gets a finite number.
        const auto limited = [](double value) { return std::fmax(std::fmin(value, furthestPixel), -furthestPixel); };
        const Point point = toPixels.apply(points[index % points.size()]);
        return Point{limited(point.x), limited(point.y)};
    };
    svg += 'M';
    Point from = mapped(0);
    for (std::size_t i = 1; i <= points.size(); ++i) {
        const Point to = mapped(i);
        // A slanting edge 60 pixels tall gives 1 + 2 = 3 pieces of 20. Each round writes where its
        // edge starts but not where it ends, which the next round or the closing Z supplies.
        const int pieces = from.x == to.x ? 1 : 1 + static_cast<int>(std::abs(to.y - from.y) / tallestEdge);
        for (int piece = 0; piece < pieces; ++piece) {
            const Point point = from + (to - from) * (1.0 * piece / pieces);
            appendSvgNumber(svg, point.x, 2);
            appendSvgNumber(svg, point.y, 2);
        }
        from = to;
    }
    svg += 'Z';
}

} // namespace

void appendFlatPath(std::string& svg, const std::vector<Polyline>& polygons, bool evenOdd, const FigurePaint& paint,
                    double opacity, const Matrix& toPixels, int number) {
    // Paths that share a document need different numbers, or their gradients would share an id.
    const std::string id = "g" + std::to_string(number);
    if (paint.gradient)
        appendGradient(svg, *paint.gradient, toPixels, id);
    svg += "<path fill=\"" + (paint.gradient ? "url(#" + id + ")" : formatSvgColor(paint.color)) + '"';
    if (evenOdd)
        svg += " fill-rule=\"evenodd\"";
    // The reader ignores fill-opacity on a gradient.
    if (opacity * paint.opacity < 1)
        appendAttribute(svg, "opacity", opacity * paint.opacity, 3);
    svg += " d=\"";
    for (const Polyline& polygon : polygons)
        if (polygon.points.size() > 2)
            appendPolygon(svg, polygon.points, toPixels);
    svg += "\"/>";
}

std::string flatDocument(const std::string& paths, const Rect& area) {
    std::string svg = "<svg";
    appendAttribute(svg, "width", area.width, 0);
    appendAttribute(svg, "height", area.height, 0);
    // The shift is written without decimals, so the area should start on a whole pixel.
    svg += "><g transform=\"translate(";
    appendSvgNumber(svg, -area.x, 0);
    appendSvgNumber(svg, -area.y, 0);
    return svg.append(")\">").append(paths).append("</g></svg>");
}

} // namespace scurrabel
