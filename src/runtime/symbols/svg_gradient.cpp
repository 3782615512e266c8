/*
 * Builds the gradient for one shape at one moment from a chain of gradient elements, nearest
 * first. `poseGradient` merges their posed attributes, takes the stops, and multiplies up a matrix
 * from the gradient's unit space to that of the shape. `axesOf` supplies the innermost part of
 * that matrix.
 */
#include "runtime/symbols/svg_gradient.h"

#include "runtime/symbols/svg_document.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr double boxTolerance = 0.05;

std::vector<Gradient::Stop> stopsOf(const SvgElement& gradient, double time) {
    std::vector<Gradient::Stop> stops;
    for (const SvgElement* stop : gradient.children) {
        const SvgAttributes attributes = stop->attributesAt(time);
        // Offsets may not fall: 0.5 followed by 0.3 becomes 0.5 and 0.5.
        const double least = stops.empty() ? 0 : stops.back().offset;
        stops.push_back({std::clamp(parseSvgFraction(svgText(attributes, "offset", "0")), least, 1.0),
                         parseSvgColor(svgText(attributes, "stop-color", "#000000")),
                         std::clamp(parseSvgFraction(svgText(attributes, "stop-opacity", "1")), 0.0, 1.0)});
    }
    return stops;
}

Matrix axesOf(const SvgAttributes& attributes, bool radial, bool inUserSpace) {
    const auto value = [&](std::string_view name, std::string_view fallback) {
        const std::string_view text = svgText(attributes, name, fallback);
        // A missing `r` or `x2` also ends here in user space, because its fallback is a percentage
        // other than 0.
        if (inUserSpace && text.ends_with('%') && parseSvgFraction(text) != 0)
            throw SvgFault("a gradient in user space needs " + std::string(name) + " as a plain number");
        return parseSvgFraction(text);
    };
    if (radial)
        return {value("r", "50%"), 0, 0, value("r", "50%"), value("cx", "50%"), value("cy", "50%")};
    const Point from{value("x1", "0"), value("y1", "0")};
    const Point along = Point{value("x2", "100%"), value("y2", "0")} - from;
    // Maps (0, 0) to the start and (1, 0) to the end of the line; the second axis is the first
    // turned by a right angle.
    return {along.x, along.y, -along.y, along.x, from.x, from.y};
}

} // namespace

std::optional<Gradient> poseGradient(const std::vector<const SvgElement*>& chain, const Outline& outline, double time) {
    Gradient gradient{.radial = chain.front()->tag == "radialGradient"};
    SvgAttributes attributes;
    for (const SvgElement* element : chain) {
        // `merge` keeps the keys that are already there, so the element nearest to the shape wins.
        attributes.merge(element->attributesAt(time));
        if (gradient.stops.empty())
            gradient.stops = stopsOf(*element, time);
    }
    if (gradient.stops.empty())
        return std::nullopt;

    const bool inUserSpace = svgText(attributes, "gradientUnits") == "userSpaceOnUse";
    Matrix axes = axesOf(attributes, gradient.radial, inUserSpace);
    // A radius or line of length 0 has no direction to spread along, so the last stop's colour
    // fills everything.
    if (axes.a == 0 && axes.b == 0) {
        axes = {};
        gradient.stops = {gradient.stops.back()};
    }
    gradient.matrix = parseSvgTransform(svgText(attributes, "gradientTransform")) * axes;
    if (inUserSpace)
        return gradient;

    std::optional<Rect> box;
    includePoints(box, outline.flattened(boxTolerance));
    if (!box || box->empty())
        return std::nullopt;
    // Applied last, this stretches the unit square over the shape's bounding box, so
    // `gradientTransform` works in fractions of the box.
    gradient.matrix = Matrix{box->width, 0, 0, box->height, box->x, box->y} * gradient.matrix;
    return gradient;
}

} // namespace scurrabel
