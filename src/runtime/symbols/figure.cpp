/*
 * Measures a figure by walking its tree, multiplying matrices on the way down and uniting the
 * children's bounds on the way up. Clips and hints that cut narrow the bounds, and the chosen
 * Measure decides what counts.
 */
#include "runtime/symbols/figure.h"

#include "runtime/symbols/svg_document.h"

namespace scurrabel {
namespace {

constexpr double measuringTolerance = 0.01;

std::optional<Rect> measureShape(const FigureShape& shape, const Matrix& matrix, Measure measure) {
    std::optional<Rect> bounds;
    const std::vector<Polyline> lines = shape.outline->flattened(measuringTolerance);
    // A shape without a fill still has an outline to measure, so only Paint leaves it out.
    if (shape.fill || measure != Measure::Paint)
        includePoints(bounds, lines, matrix);
    if (shape.stroke && measure != Measure::Outlines)
        includePoints(bounds, strokeArea(lines, shape.strokeStyle, measuringTolerance), matrix);
    return bounds;
}

} // namespace

bool FigureInstance::isHint() const {
    return place->instanceName == "hint";
}

std::optional<Rect> measureFigure(const Figure& figure, const Matrix& matrix, Measure measure) {
    // The hint stands in for the content here even if the content overhangs it.
    if (figure.instance && figure.instance->hint && measure != Measure::Paint)
        return matrix.apply(*figure.instance->hint);
    if (figure.shape)
        return measureShape(*figure.shape, matrix, measure);

    std::optional<Rect> bounds;
    for (const Figure& child : figure.children) {
        const Matrix childMatrix = matrix * child.matrix;
        std::optional<Rect> part = measureFigure(child, childMatrix, measure);
        if (part && child.clip)
            part = part->intersection(measureClip(child, childMatrix));
        // A part that was cut down to nothing must not stretch the bounds. An empty part that was
        // not cut stays, since a straight line has a place too.
        if (part && !((child.clip || child.cut()) && part->empty()))
            bounds = bounds ? bounds->united(*part) : part;
    }
    if (bounds && figure.cut())
        return bounds->intersection(matrix.apply(*figure.cut()));
    return bounds;
}

Rect measureClip(const Figure& figure, const Matrix& matrix) {
    // A clip path without content gives an empty rectangle, which hides the whole figure.
    return measureFigure(*figure.clip, matrix * figure.clip->matrix, Measure::Outlines).value_or(Rect{});
}

} // namespace scurrabel
