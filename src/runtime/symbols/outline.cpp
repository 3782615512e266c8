/*
 * Turns SVG shape elements into contours of cubic curves, and those into polylines.
 * Outline::ofElement picks a builder by tag, and every builder works through moveTo, lineTo, arcTo
 * and curveTo. Lines and arcs are stored as cubics too, so a contour has a single layout of 1 + 3n
 * points, which flattened relies on. The pen is not stored but derived from the last contour, so a
 * moveTo has to come before any other drawing call. includePoints then measures the polylines.
 */
#include "runtime/symbols/outline.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace scurrabel {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double samePoint = 1e-7;
constexpr double mostStepsPerCurve = 256;

/// A radius that is left out equals the other one.
Point radiiOf(const SvgAttributes& attributes) {
    return {svgNumber(attributes, "rx", svgNumber(attributes, "ry")),
            svgNumber(attributes, "ry", svgNumber(attributes, "rx"))};
}

// Takes exactly one character, because the flags of an arc may be written without separators: in
// "0110" they are 0 and 1, and the number 10 follows.
bool readFlag(SvgScanner& scanner) {
    const char flag = scanner.character();
    if (flag != '0' && flag != '1')
        scanner.fail();
    return flag == '1';
}

// Appends the curve without its start, which must already be the last of the points. The second
// differences in bend limit how far a chord can stray, and n steps divide that error by n squared:
// a bend of 12 with a tolerance of 0.25 gives the root of 36, so 6 steps. The negated test also
// sends a NaN to a single step.
void flattenCurve(std::vector<Point>& points, const Point* p, double tolerance) {
    const bool straight = p[0] == p[1] && p[2] == p[3];
    const double bend = std::max(distance(p[0] + p[2], p[1] * 2), distance(p[1] + p[3], p[2] * 2));
    const double wanted = std::ceil(std::sqrt(0.75 * bend / tolerance));
    const int steps = straight || !(wanted > 1) ? 1 : static_cast<int>(std::min(wanted, mostStepsPerCurve));
    for (int step = 1; step <= steps; ++step) {
        const double t = 1.0 * step / steps, s = 1 - t;
        const Point point = p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) + p[3] * (t * t * t);
        if (distance(point, points.back()) > samePoint)
            points.push_back(point);
    }
}

} // namespace

std::optional<Outline> Outline::ofElement(std::string_view tag, const SvgAttributes& attributes) {
    const auto number = [&](std::string_view name) { return svgNumber(attributes, name); };
    Outline outline;
    if (tag == "path") {
        outline.addPath(svgText(attributes, "d"));
    } else if (tag == "rect") {
        outline.addRectangle({number("x"), number("y"), number("width"), number("height")}, radiiOf(attributes));
    } else if (tag == "circle") {
        outline.addEllipse({number("cx"), number("cy")}, {number("r"), number("r")});
    } else if (tag == "ellipse") {
        outline.addEllipse({number("cx"), number("cy")}, radiiOf(attributes));
    } else if (tag == "line") {
        outline.moveTo({number("x1"), number("y1")});
        outline.lineTo({number("x2"), number("y2")});
    } else if (tag == "polyline" || tag == "polygon") {
        // A list of points is valid path data once it follows an M, since further pairs after an M
        // are read as lines.
        outline.addPath("M" + std::string(svgText(attributes, "points")) + (tag == "polygon" ? "Z" : ""));
    } else {
        return std::nullopt;
    }
    return outline;
}

std::vector<Polyline> Outline::flattened(double tolerance) const {
    std::vector<Polyline> lines;
    for (const Contour& contour : _contours) {
        // A bare moveTo draws nothing, but a closed contour of one point is kept.
        if (contour.points.size() == 1 && !contour.closed)
            continue;
        Polyline line{{contour.points.front()}, contour.closed};
        for (std::size_t first = 0; first + 3 < contour.points.size(); first += 3)
            flattenCurve(line.points, &contour.points[first], tolerance);
        // The closed flag already implies the edge back to the start, so an end that lies on the
        // start would repeat it.
        if (line.closed && line.points.size() > 1 && distance(line.points.front(), line.points.back()) <= samePoint)
            line.points.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// Closing a contour takes the pen back to its start. Before the first contour the pen is at the
// origin, so a leading "m" acts like "M".
Point Outline::pen() const {
    if (_contours.empty())
        return {};
    const Contour& contour = _contours.back();
    return contour.closed ? contour.points.front() : contour.points.back();
}

void Outline::curveTo(Point first, Point second, Point end) {
    // A command that follows Z without a moveTo begins a new contour where the closed one started.
    if (_contours.back().closed)
        moveTo(pen());
    std::vector<Point>& points = _contours.back().points;
    points.insert(points.end(), {first, second, end});
}

void Outline::arcTo(Point radii, double degrees, bool large, bool clockwise, Point end) {
    if (radii.x == 0 || radii.y == 0 || distance(pen(), end) <= samePoint)
        return lineTo(end);

    // The centre is found where the ellipse is a circle, which grows if it cannot span the two ends.
    const Matrix fromCircle =
        Matrix::rotation(toRadians(degrees)) * Matrix::scaling(std::abs(radii.x), std::abs(radii.y));
    const Point from = fromCircle.inverted().apply(pen()), to = fromCircle.inverted().apply(end);
    const double chord = distance(from, to);
    // In circle space the radius is 1. Radii of 5 for ends 20 apart give a chord of 4, so the
    // radius grows to 2, the rise is 0 and the arc becomes a half circle of radius 10.
    const double radius = std::max(1.0, chord / 2);
    const double rise = std::sqrt(radius * radius - chord * chord / 4) * (large == clockwise ? -1 : 1);
    const Point centre = (from + to) * 0.5 + Point{from.y - to.y, to.x - from.x} * (rise / chord);

    const double smallSweep = 2 * std::asin(std::fmin(chord / 2 / radius, 1));
    const double sweep = (large ? 2 * pi - smallSweep : smallSweep) * (clockwise ? 1 : -1);
    // Each piece spans a quarter turn at most. The small subtraction keeps rounding from adding a
    // piece to an exact quarter.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (pi / 2) - 1e-6)));
    // The length of a control arm on a unit circle, about 0.5523 for a quarter turn. It is
    // negative for a counterclockwise sweep, which turns the arms round.
    const double handle = 4.0 / 3 * std::tan(sweep / pieces / 4);
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    const auto at = [&](int piece, double along) {
        const Point spoke = Matrix::rotation(start + sweep * piece / pieces).apply(Point{1, along});
        return fromCircle.apply(centre + spoke * radius);
    };
    // The last piece ends on the given point itself, so that rounding does not move the pen.
    for (int piece = 1; piece <= pieces; ++piece)
        curveTo(at(piece - 1, handle), at(piece, -handle), piece == pieces ? end : at(piece, 0));
}

void Outline::addPath(std::string_view data) {
    SvgScanner scanner(data);
    char command = 0, previous = 0;
    Point control;
    while (!scanner.atEnd()) {
        // Numbers without a letter repeat the last command, except that pairs after a moveTo are
        // lines: "m1 1 2 2" ends at (3, 3). After Z there is nothing to repeat.
        if (!scanner.atNumber())
            command = scanner.character();
        else if (previous == 'M')
            command = command == 'M' ? 'L' : 'l';
        else if (previous == 'Z')
            scanner.fail();

        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        if (_contours.empty() && kind != 'M')
            scanner.fail();
        const Point from = pen();
        const Point origin = kind == command ? Point{} : from;
        const auto point = [&] { return origin + scanner.point(); };
        // Reflects the last control point through the pen: with the pen at (10, 10) and the
        // control at (8, 4) it gives (12, 16). After another kind of command the stored control is
        // stale, and the pen is used instead.
        const auto mirrored = [&](char a, char b) {
            return previous == a || previous == b ? from * 2 - control : from;
        };
        switch (kind) {
        case 'M': moveTo(point()); break;
        case 'L': lineTo(point()); break;
        case 'H': lineTo({origin.x + scanner.number(), from.y}); break;
        case 'V': lineTo({from.x, origin.y + scanner.number()}); break;
        case 'Z': close(); break;
        case 'C':
        case 'S': {
            const Point first = kind == 'C' ? point() : mirrored('C', 'S');
            control = point();
            curveTo(first, control, point());
            break;
        }
        case 'Q':
        case 'T': {
            control = kind == 'Q' ? point() : mirrored('Q', 'T');
            const Point end = point();
            // The same curve raised to a cubic: from (0, 0) by (3, 3) to (6, 0) the two controls
            // are (2, 2) and (4, 2).
            curveTo((from + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end);
            break;
        }
        case 'A': {
            // Each value is read in a statement of its own, because C++ leaves the order in which
            // arguments are evaluated open.
            const Point radii = scanner.point();
            const double degrees = scanner.number();
            const bool large = readFlag(scanner), clockwise = readFlag(scanner);
            arcTo(radii, degrees, large, clockwise, point());
            break;
        }
        default: scanner.fail();
        }
        previous = kind;
    }
}

void Outline::addRectangle(const Rect& rect, Point radii) {
    if (rect.empty())
        return;
    const bool rounded = radii.x > 0 && radii.y > 0;
    // Radii stop at half a side, so an rx of 8 on a width of 10 becomes 5. With square corners
    // arcTo falls back to a line of no length, whose repeated point flattened drops.
    const Point r = rounded ? Point{std::min(radii.x, rect.width / 2), std::min(radii.y, rect.height / 2)} : Point{};
    const auto side = [&](Point end, Point afterCorner) {
        lineTo(end);
        arcTo(r, 0, false, true, afterCorner);
    };
    moveTo({rect.x + r.x, rect.y});
    side({rect.right() - r.x, rect.y}, {rect.right(), rect.y + r.y});
    side({rect.right(), rect.bottom() - r.y}, {rect.right() - r.x, rect.bottom()});
    side({rect.x + r.x, rect.bottom()}, {rect.x, rect.bottom() - r.y});
    side({rect.x, rect.y + r.y}, {rect.x + r.x, rect.y});
    close();
}

void Outline::addEllipse(Point centre, Point radii) {
    if (radii.x <= 0 || radii.y <= 0)
        return;
    moveTo(centre + Point{radii.x, 0});
    // Four quarters are needed, because arcTo draws only a line when an arc ends where it starts.
    for (const Point spoke : {Point{0, radii.y}, Point{-radii.x, 0}, Point{0, -radii.y}, Point{radii.x, 0}})
        arcTo(radii, 0, false, true, centre + spoke);
    close();
}

void includePoints(std::optional<Rect>& bounds, const std::vector<Polyline>& lines, const Matrix& matrix) {
    constexpr double far = std::numeric_limits<double>::infinity();
    Point least{far, far}, most{-far, -far};
    for (const Polyline& line : lines) {
        for (const Point point : line.points) {
            const Point mapped = matrix.apply(point);
            least = {std::min(least.x, mapped.x), std::min(least.y, mapped.y)};
            most = {std::max(most.x, mapped.x), std::max(most.y, mapped.y)};
        }
    }
    // Without any points the limits are still infinite and crossed, and bounds stays as it was.
    if (least.x > most.x || least.y > most.y)
        return;
    const Rect rect{least.x, least.y, most.x - least.x, most.y - least.y};
    bounds = bounds ? bounds->united(rect) : rect;
}

} // namespace scurrabel
