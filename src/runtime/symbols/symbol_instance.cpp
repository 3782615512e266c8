/*
 * Wraps posed figures as instances that callers can read, change and draw. The constructor splits
 * a matrix into position, scale and turn, and gathers name, parameters and text from the source
 * elements; `children` runs it again for each instance below, with the effect of the groups
 * between folded in. Sources and posed figures are shared and constant, so `gotoFrame` and
 * `shapesBelow` swap in a new figure and leave other copies as they were.
 */
#include "runtime/symbols/symbol_instance.h"

#include "runtime/symbols/figure_painter.h"
#include "runtime/symbols/figure_poser.h"
#include "runtime/symbols/symbol_sources.h"

namespace scurrabel {
namespace {

constexpr std::string_view paramPrefix = "data-param-";

/// Drops the noise that a turn leaves in the last digits.
double tidy(double value) {
    // Adding 0.0 turns a negative zero into a plain one, so an unturned mirrored instance has
    // rotation 0 and not -0.
    return std::round(value * 1e9) / 1e9 + 0.0;
}

/// The nearest value on the element or one around it.
std::string_view inheritedText(const SvgElement* element, std::string_view name, std::string_view fallback) {
    // The value found further out is passed in as this element's fallback, so the innermost one
    // wins.
    return element ? svgText(element->attributes, name, inheritedText(element->parent, name, fallback)) : fallback;
}

void addFilter(SymbolText& text, std::string_view attribute, TextFilter::Kind kind) {
    if (attribute.empty())
        return;
    // The colour ends at the first space, so it can hold none itself. After it, "0.8 4 3" gives a
    // glow alpha 0.8, blur 4 and strength 3; a shadow reads "0.8 4 3 45" as distance 3 and angle
    // 45, with strength 1.
    const std::string_view color = attribute.substr(0, attribute.find(' '));
    const std::vector<double> numbers = parseSvgNumbers(attribute.substr(color.size()));
    const bool glow = kind == TextFilter::Kind::Glow;
    if (numbers.size() != (glow ? 3u : 4u))
        throw SvgFault(glow ? "data-glow must be \"colour alpha blur strength\""
                            : "data-shadow must be \"colour alpha blur distance angle\"");
    text.filters.push_back({kind, parseSvgColor(color), numbers[0], numbers[1], glow ? numbers[2] : 1,
                            glow ? 0 : numbers[2], glow ? 0 : numbers[3]});
}

SymbolText textOf(const SvgElement& field, const SvgStyle& style) try {
    const std::string_view anchor = inheritedText(&field, "text-anchor", "start");
    SymbolText text{.text = field.node.text().get(),
                    .fontName = std::string(inheritedText(&field, "font-family", "Comfortaa")),
                    .fontSize = parseSvgNumber(inheritedText(&field, "font-size", "16")),
                    .color = style.fill ? style.fill->color : 0,
                    .align = anchor == "middle" ? "center" : (anchor == "end" ? "right" : "left")};
    addFilter(text, svgText(field.attributes, "data-glow"), TextFilter::Kind::Glow);
    addFilter(text, svgText(field.attributes, "data-shadow"), TextFilter::Kind::DropShadow);
    return text;
} catch (const SvgFault& fault) {
    field.fail(fault.what());
}

/// What the groups between an instance and one of its children do to the child.
struct Placement {
    Matrix matrix;
    double alpha = 1;
    std::optional<Rect> window;

    // Opacities multiply, so 0.5 inside 0.5 gives 0.25. A clip is measured through the combined
    // matrix, which puts it in the same coordinates as the window so far; only then can the two be
    // intersected.
    Placement of(const Figure& figure) const {
        Placement inner{matrix * figure.matrix, alpha * figure.opacity, window};
        if (figure.clip) {
            const Rect clip = measureClip(figure, inner.matrix);
            inner.window = clip.intersection(window.value_or(clip));
        }
        return inner;
    }
};

template <typename Visit>
void forEachChild(const Figure& group, const Placement& placement, const Visit& visit) {
    for (const Figure& figure : group.children) {
        if (figure.instance)
            visit(figure, placement.of(figure));
        else if (!figure.children.empty())
            forEachChild(figure, placement.of(figure), visit);
    }
}

/// Empties every child instance, and every shape that has not exactly `wanted` of them below it.
void keepShapes(Figure& group, std::size_t wanted, std::size_t& passed) {
    // `passed` runs on through the recursion and counts instances across all groups. For shape A,
    // child 0, shape B, child 1, a `wanted` of 1 keeps only B. The walk must meet instances in the
    // order of `forEachChild`, or the indices would not match.
    for (Figure& figure : group.children) {
        if (figure.instance) {
            figure = {};
            ++passed;
        } else if (figure.shape && passed != wanted) {
            figure = {};
        }
        keepShapes(figure, wanted, passed);
    }
}

} // namespace

SymbolInstance::SymbolInstance(std::shared_ptr<const SymbolSources> sources, std::shared_ptr<const Figure> figure,
                               const Matrix& place, std::size_t number)
    : x(tidy(place.tx)), y(tidy(place.ty)), _sources(std::move(sources)), _figure(std::move(figure)) {
    const FigureInstance& instance = *_figure->instance;
    const SvgElement& content = *instance.content;
    className = content.className.empty() ? plainClipClass : content.className;
    name = instance.place->instanceName;
    if (name.empty())
        name = "instance" + std::to_string(number);
    if (content.isButton)
        kind = SymbolKind::Button;
    if (content.tag == "text") {
        kind = SymbolKind::TextField;
        className = textFieldClass;
        text = textOf(content, instance.context.style);
    }
    for (const SvgElement* element : {instance.content, instance.place})
        for (const auto& [attribute, value] : element->attributes)
            if (attribute.starts_with(paramPrefix))
                params[attribute.substr(paramPrefix.size())] = value;

    // A mirrored instance reads as a negative scale with the smaller of the two possible turns.
    const double determinant = place.a * place.d - place.b * place.c;
    // Only a mirrored matrix with a negative `a` takes the minus. With a = -2, d = 3 and b = c = 0
    // the determinant is -6, so the scales are -2 and 3 and the turn is 0; a positive stretch
    // would give 2, -3 and 180 degrees.
    const double sign = determinant < 0 && place.a < 0 ? -1 : 1;
    const double stretch = sign * std::hypot(place.a, place.b);
    scaleX = tidy(stretch);
    scaleY = tidy(stretch == 0 ? place.d : determinant / stretch);
    rotation = tidy(toDegrees(std::atan2(sign * place.b, sign * place.a)));
}

int SymbolInstance::totalFrames() const {
    return _figure->instance->content->totalFrames;
}

int SymbolInstance::currentFrame() const {
    return _figure->instance->context.frame % totalFrames();
}

void SymbolInstance::gotoFrame(int frame) {
    // The new figure is complete before it replaces the old one, so a throw leaves the instance on
    // its frame. Children taken earlier keep the old figure.
    if (totalFrames() > 1 && frame != currentFrame())
        _figure = std::make_shared<const Figure>(poseFrame(*_sources, *_figure->instance, frame));
}

std::vector<SymbolInstance> SymbolInstance::children() const {
    std::vector<SymbolInstance> all;
    forEachChild(*_figure, {}, [&](const Figure& figure, const Placement& placement) {
        // The pointer shares ownership of the whole figure but points at the part within it, so a
        // child needs no copy and keeps its parent's figure alive.
        all.push_back(SymbolInstance(_sources, {_figure, &figure}, placement.matrix, all.size() + 1));
        all.back().alpha = placement.alpha;
        all.back().window = placement.window;
    });
    return all;
}

std::optional<SymbolInstance> SymbolInstance::childByName(std::string_view childName) const {
    for (SymbolInstance& child : children())
        if (child.name == childName)
            return std::move(child);
    return std::nullopt;
}

std::optional<Rect> SymbolInstance::hint() const {
    return _figure->instance->hint;
}

std::optional<Rect> SymbolInstance::cut() const {
    return _figure->cut();
}

Rect SymbolInstance::bounds(Strokes strokes) const {
    const Measure measure = strokes == Strokes::Included ? Measure::WithStrokes : Measure::Outlines;
    return measureFigure(*_figure, {}, measure).value_or(Rect{});
}

Rect SymbolInstance::drawnBounds() const {
    return measureFigure(*_figure, {}, Measure::Paint).value_or(Rect{});
}

Matrix SymbolInstance::matrix() const {
    // The rightmost factor acts first: scale, then turn, then move.
    return Matrix::translation(x, y) * Matrix::rotation(toRadians(rotation)) * Matrix::scaling(scaleX, scaleY);
}

void SymbolInstance::draw(Bitmap& target, const Matrix& toPixels) const {
    paintFigure(target, *_figure, toPixels, _sources->rasteriser);
}

SymbolInstance SymbolInstance::shapesBelow(std::size_t index) const {
    // The shared figure is constant, so the shapes are picked out of a copy. Its root keeps the
    // instance data that the frame and hint methods read; going to another frame poses everything
    // anew and brings back what was emptied.
    Figure figure = *_figure;
    std::size_t passed = 0;
    keepShapes(figure, index, passed);
    SymbolInstance shapes = *this;
    shapes._figure = std::make_shared<const Figure>(std::move(figure));
    return shapes;
}

} // namespace scurrabel
