#pragma once

#include "runtime/geometry.h"
#include "runtime/symbols/svg_values.h"

#include <optional>
#include <string_view>
#include <vector>

namespace scurrabel {

struct Polyline {
    std::vector<Point> points;
    bool closed = false;
};

/// The geometry of one SVG shape, as cubic curves.
class Outline {
public:
    /// Nothing when `tag` is not that of a path or a basic shape.
    static std::optional<Outline> ofElement(std::string_view tag, const SvgAttributes& attributes);

    /// Lines that stray from the curves by `tolerance` at most. No point repeats the one before it.
    std::vector<Polyline> flattened(double tolerance) const;

private:
    /// A starting point, then two control points and an end for each curve.
    struct Contour {
        std::vector<Point> points;
        bool closed = false;
    };

    Point pen() const;
    void moveTo(Point point) { _contours.push_back({{point}}); }
    void lineTo(Point end) { curveTo(pen(), end, end); }
    void curveTo(Point first, Point second, Point end);
    void arcTo(Point radii, double degrees, bool large, bool clockwise, Point end);
    void close() { _contours.back().closed = true; }

    void addPath(std::string_view data);
    void addRectangle(const Rect& rect, Point radii);
    void addEllipse(Point centre, Point radii);

    std::vector<Contour> _contours;
};

/// Grows `bounds` to hold the mapped points.
void includePoints(std::optional<Rect>& bounds, const std::vector<Polyline>& lines, const Matrix& matrix = {});

} // namespace scurrabel
