#pragma once

#include "runtime/symbols/svg_look.h"
#include "runtime/symbols/symbol_instance.h"

#include <memory>
#include <optional>
#include <vector>

namespace scurrabel {

struct SvgElement;

struct Gradient {
    struct Stop {
        double offset = 0;
        Color color = 0;
        double opacity = 1;
    };

    bool radial = false;
    /// To the shape's coordinates, from those where the stops lie from x 0 to 1, or from the origin to radius 1.
    Matrix matrix;
    std::vector<Stop> stops;
};

struct FigurePaint {
    Color color = 0;
    double opacity = 1;
    std::optional<Gradient> gradient;
};

struct FigureShape {
    std::shared_ptr<const Outline> outline;
    std::optional<FigurePaint> fill, stroke;
    StrokeStyle strokeStyle;
    bool evenOdd = false;
    bool strokeFirst = false;
};

/// What an element takes from those around it.
struct PoseContext {
    SvgStyle style;
    int frame = 0;
    /// From 0 on the symbol's first frame to 1 on its last.
    double time = 0;
    bool inClipPath = false;
};

/// What makes a figure an instance, and what is needed to pose it on another frame.
struct FigureInstance {
    /// The element that names and places it, and the one that it shows. They differ for a `<use>`.
    const SvgElement* place = nullptr;
    const SvgElement* content = nullptr;
    PoseContext context;
    std::optional<Rect> hint;
    bool overhangs = false;

    bool isHint() const;
};

/// One frame of a picture with every reference, style and animation resolved. A figure has a shape or children.
struct Figure {
    /// To the parent's coordinates. Everything below is in the figure's own.
    Matrix matrix;
    double opacity = 1;
    std::shared_ptr<const Figure> clip;
    std::shared_ptr<const FigureShape> shape;
    std::shared_ptr<const FigureInstance> instance;
    std::vector<Figure> children;
    /// Whether it is a drawn frame or a button state.
    bool isFrame = false;

    /// The hint, if what lies outside is cut off.
    std::optional<Rect> cut() const { return instance && !instance->overhangs ? instance->hint : std::nullopt; }
};

enum class Measure { Outlines, WithStrokes, Paint };

/// The bounds of a figure's content, mapped from its own coordinates by `matrix`; nothing where it has none.
std::optional<Rect> measureFigure(const Figure& figure, const Matrix& matrix, Measure measure);
/// The bounds of the figure's clip path, mapped in the same way. It must have one.
Rect measureClip(const Figure& figure, const Matrix& matrix);

} // namespace scurrabel
