/*
 * Turns lines into the polygons that their strokes cover. strokeArea first cuts the lines into
 * dashes, if there is a usable pattern, and then sends an EdgeWalker along each piece in both
 * directions. The walker knows only the left edge, so the reversed walk supplies the right one.
 * Its points gather in one buffer until take hands them over, which is what joins the two walks of
 * an open piece into one polygon.
 */
#include "runtime/symbols/stroke.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace scurrabel {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double shortestDashPattern = 0.01;
/// Gives a dash without length a direction, so that its caps are drawn as a dot.
constexpr double dotLength = 1e-4;

// Left as seen on a screen whose y grows downward: the direction (1, 0) gives (0, -1).
Point leftOf(Point direction) {
    return {direction.y, -direction.x};
}

Point directionOf(Point from, Point to) {
    const double length = distance(from, to);
    return length > 0 ? (to - from) * (1 / length) : Point{1, 0};
}

/// Walks along the left edge of a stroke; the right edge is the left one of the line reversed.
class EdgeWalker {
public:
    // A chord over an angle a strays from its arc by about radius * a * a / 8, which is solved
    // here for a. A radius of 4 and a tolerance of 0.125 give 0.5 radians, so a round cap takes 7
    // steps. The style is held by reference and must outlive the walker.
    EdgeWalker(const StrokeStyle& style, double tolerance)
        : _style(style), _radius(style.width / 2), _tolerance(tolerance),
          _arcStep(std::clamp(std::sqrt(8 * tolerance / _radius), 0.02, pi / 4)) {}

    void walkClosed(const std::vector<Point>& points) {
        const std::size_t count = points.size();
        for (std::size_t i = 0; i < count; ++i)
            join(points[(i + count - 1) % count], points[i], points[(i + 1) % count]);
    }

    // Leaves out the cap at the start, which the reversed walk draws as its end. Needs at least
    // two points.
    void walkOpen(const std::vector<Point>& points) {
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            join(points[i - 1], points[i], points[i + 1]);
        cap(points.back(), directionOf(points[points.size() - 2], points.back()));
    }

    Polyline take() { return {std::exchange(_edge, {}), true}; }

private:
    void add(Point centre, Point spoke) { _edge.push_back(centre + spoke * _radius); }

    void addArc(Point centre, Point spoke, double angle) {
        const int steps = std::max(1, static_cast<int>(std::ceil(angle / _arcStep)));
        const Matrix turn = Matrix::rotation(angle / steps);
        for (int step = 0; step <= steps; ++step, spoke = turn.apply(spoke))
            add(centre, spoke);
    }

    void join(Point before, Point corner, Point after) {
        const Point in = directionOf(before, corner), out = directionOf(corner, after);
        const double sine = in.x * out.y - in.y * out.x;
        const double cosine = std::clamp(in.x * out.x + in.y * out.y, -1.0, 1.0);
        // The point where both offset edges meet, in units of the radius. For a right angle it is
        // (1, -1) or a turned copy of it, with a length of 1.414. The lower limit of 1e-12 avoids
        // a division by zero when the line doubles back.
        const Point miter = (leftOf(in) + leftOf(out)) * (1 / std::max(1 + cosine, 1e-12));
        const double miterLength = std::sqrt(2 / std::max(1 + cosine, 1e-12));

        if (sine < 0) {
            // Inside a turn, the edges meet unless a line is too short; going through the corner then leaves no hole.
            const double overlap = _radius * std::sqrt(miterLength * miterLength - 1);
            // The overlap is doubled because the corner at the other end of a line may use up as
            // much of it. With a radius of 2, a right angle needs 4 on both sides.
            if (overlap * 2 <= std::min(distance(before, corner), distance(corner, after)))
                return add(corner, miter);
            for (const Point spoke : {leftOf(in), Point{}, leftOf(out)})
                add(corner, spoke);
        } else if ((miterLength - 1) * _radius <= _tolerance ||
                   (_style.join == LineJoin::Miter && miterLength <= _style.miterLimit)) {
            add(corner, miter);
        } else if (_style.join == LineJoin::Round) {
            addArc(corner, leftOf(in), std::acos(cosine));
        } else {
            add(corner, leftOf(in));
            add(corner, leftOf(out));
        }
    }

    void cap(Point end, Point direction) {
        if (_style.cap == LineCap::Round)
            return addArc(end, leftOf(direction), pi);
        const Point reach = _style.cap == LineCap::Square ? direction : Point{};
        add(end, reach + leftOf(direction));
        add(end, reach - leftOf(direction));
    }

    const StrokeStyle& _style;
    double _radius;
    double _tolerance;
    double _arcStep;
    std::vector<Point> _edge;
};

void addDashes(std::vector<Polyline>& dashes, Polyline line, const StrokeStyle& style, double patternLength) {
    if (line.closed)
        line.points.push_back(line.points.front());
    const auto lengthOf = [&](std::size_t index) { return style.dashes[index % style.dashes.size()]; };

    // Even entries are dashes and odd ones gaps, so a list of odd length takes two rounds to repeat.
    const double period = 2 * patternLength;
    std::size_t index = 0;
    double left = lengthOf(0) - (style.dashOffset - std::floor(style.dashOffset / period) * period);
    // Skips the entries that the offset has passed. Dashes of 4 and 2 with an offset of 5 start at
    // -1 and end in the gap with 1 left.
    while (left < 0)
        left += lengthOf(++index);
    if (index % 2 == 0)
        dashes.push_back({{line.points.front()}});

    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Point from = line.points[i - 1], direction = directionOf(from, line.points[i]);
        const double length = distance(from, line.points[i]);
        // Here left is the distance from the start of this segment to the next switch, and while
        // index is even the last dash is still open. Dashes of 4 and 2 on a segment of 10 switch
        // at 4 and 6. What remains carries over, so a dash can bend round a corner.
        for (; left < length; left += lengthOf(++index)) {
            if (index % 2 == 0)
                dashes.back().points.push_back(from + direction * (left + dotLength));
            else
                dashes.push_back({{from + direction * left}});
        }
        left -= length;
        if (index % 2 == 0)
            dashes.back().points.push_back(line.points[i]);
    }
}

} // namespace

std::vector<Polyline> strokeArea(const std::vector<Polyline>& lines, const StrokeStyle& style, double tolerance) {
    std::vector<Polyline> pieces;
    const double patternLength = std::accumulate(style.dashes.begin(), style.dashes.end(), 0.0);
    // A pattern whose lengths sum to zero would never get addDashes to the end of a line, so such
    // lines are stroked whole.
    if (patternLength < shortestDashPattern)
        pieces = lines;
    else
        for (const Polyline& line : lines)
            addDashes(pieces, line, style, patternLength);

    std::vector<Polyline> area;
    EdgeWalker walker(style, tolerance);
    for (Polyline& piece : pieces) {
        if (piece.points.size() == 1)
            piece = {{piece.points[0], piece.points[0] + Point{dotLength, 0}}};
        const std::vector<Point> reversed(piece.points.rbegin(), piece.points.rend());
        if (piece.closed) {
            walker.walkClosed(piece.points);
            area.push_back(walker.take());
            // The second polygon runs the opposite way, so under the non-zero rule the two cancel
            // out inside the ring and leave it hollow.
            walker.walkClosed(reversed);
        } else {
            walker.walkOpen(piece.points);
            walker.walkOpen(reversed);
        }
        area.push_back(walker.take());
    }
    return area;
}

} // namespace scurrabel
