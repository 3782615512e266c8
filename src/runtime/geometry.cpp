/*
 * Does the longer rectangle and matrix sums. Matrices are filled in the order a, b, c, d, tx, ty.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <limits>

namespace scurrabel {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still counts by its position: one of no size at (0, 0) united with {10,
    // 10, 5, 5} gives {0, 0, 15, 15}.
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersection(const Rect& other) const {
    // Without this, rectangles that lie apart would yield a negative size.
    if (!intersects(other))
        return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    // Sizes come from the edge vectors, so that moving a rectangle never changes its size by a rounding error.
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Only the negative parts of the edges move the corner. A 4 by 2 rectangle turned a quarter
    // has edges (0, 4) and (-2, 0), so it starts 2 further left and measures 2 by 4.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // NaN fails every comparison, so a mapped point lies in no rectangle.
    const double k = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace scurrabel
