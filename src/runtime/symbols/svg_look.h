#pragma once

#include "runtime/symbols/outline.h"
#include "runtime/symbols/stroke.h"
#include "runtime/symbols/svg_values.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scurrabel {

/// The value of `fill` or `stroke`.
struct SvgPaint {
    enum class Kind { None, Solid, CurrentColor, Gradient };

    Kind kind = Kind::None;
    Color color = 0;
    /// As `svgReference` gives it.
    std::string gradient;
};

/// The properties that pass down from an element to what it holds or uses. An empty one is inherited.
struct SvgStyle {
    std::optional<SvgPaint> fill, stroke;
    std::optional<Color> color;
    std::optional<double> fillOpacity, strokeOpacity, strokeWidth, miterLimit, dashOffset;
    std::optional<std::vector<double>> dashes;
    std::optional<LineCap> cap;
    std::optional<LineJoin> join;
    std::optional<bool> evenOdd, clipEvenOdd, strokeFirst, visible;

    /// This style, with its empty properties taken from `parent`.
    SvgStyle over(const SvgStyle& parent) const;
};

/// The attributes of an element that decide how it is drawn, read into values.
struct SvgLook {
    /// `file` is where the element stands. Throws `SvgFault` at anything that would not be drawn as written.
    static SvgLook read(std::string_view tag, const SvgAttributes& attributes, const std::string& file);

    /// With the `x` and `y` of a `<use>`.
    Matrix transform;
    SvgStyle style;
    double opacity = 1;
    bool displayed = true;
    /// References, or empty.
    std::string href, clipPath;
    /// Null unless the element is a shape.
    std::shared_ptr<const Outline> outline;
    int shownFrame = 0;
};

/// "#id" or "../other.svg#id", bare or in "url()", as "folder/file.svg#id" below the art folder.
std::string svgReference(std::string_view text, const std::string& file);

} // namespace scurrabel
