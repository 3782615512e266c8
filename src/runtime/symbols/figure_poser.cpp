/*
 * Builds the figure tree for one frame of a symbol from its SVG elements. Poser goes down the
 * elements, and a PoseContext carries the inherited style, the frame and the time, while
 * references and animations are resolved on the way. Instances pass through fill, which poses the
 * content first and then looks for its hint. The frame must be set before fill, since it decides
 * which children exist. A fault met on the way is reported through the element where it was
 * caught.
 */
#include "runtime/symbols/figure_poser.h"

#include "runtime/symbols/svg_gradient.h"
#include "runtime/symbols/symbol_sources.h"

#include <algorithm>

namespace scurrabel {
namespace {

/// Only a reference that leads back to itself comes this far.
constexpr std::size_t deepestNesting = 100;

// Elements such as gradients and clip paths are passed over among children and refused as the
// target of a `<use>`. A text is named here because it has no outline until poseContent gives it
// one.
bool isDrawable(const SvgElement& element) {
    return element.look.outline || element.tag == "g" || element.tag == "use" || element.tag == "text";
}

/// The style that a symbol has where it stands in its own file.
SvgStyle styleAround(const SvgElement& symbol) {
    // Nearer parents hold over farther ones. The symbol's own style is left out, as poseContent
    // applies it.
    return symbol.parent ? symbol.parent->look.style.over(styleAround(*symbol.parent)) : SvgStyle{};
}

void setFrame(FigureInstance& instance, int frame) {
    // The content must have at least one frame, or the clamp has no valid range. With 5 frames,
    // frame 9 becomes 4 at time 1, and frame 1 is at time 0.25. A single frame stays at time 0,
    // which avoids dividing by zero.
    const int last = instance.content->totalFrames - 1;
    instance.context.frame = std::clamp(frame, 0, last);
    instance.context.time = last == 0 ? 0 : 1.0 * instance.context.frame / last;
}

/// A hint inside a frame holds over one that all frames share.
void findHint(FigureInstance& instance, const std::vector<Figure>& figures, const Matrix& matrix, bool inFrame) {
    for (const Figure& figure : figures) {
        // The search goes through plain groups but not into other instances, whose hints are their
        // own. The matrices gathered on the way bring the hint into the coordinates of the
        // instance's content.
        if (!figure.instance) {
            findHint(instance, figure.children, matrix * figure.matrix, inFrame || figure.isFrame);
        } else if (figure.instance->isHint() && (inFrame || !instance.hint)) {
            // Among shared hints the first one found is kept, while within a frame a later one
            // replaces it. The outlines are measured because a hint has no paint.
            instance.hint = measureFigure(figure, matrix * figure.matrix, Measure::Outlines);
            instance.overhangs = svgText(figure.instance->place->attributes, "data-overhang") == "true";
        }
    }
}

class Poser {
public:
    explicit Poser(const SymbolSources& sources) : _sources(sources) {}

    /// Gives the figure of an instance its content.
    void fill(Figure& figure, FigureInstance instance) {
        const SvgElement& content = *instance.content;
        try {
            // A named `<use>` of a plain element must keep that element's own transform, opacity
            // and clip, so add poses it as a child. In the other cases these are already applied
            // by pose, or poseContent treats them as a symbol's.
            if (content.className.empty() && instance.place != instance.content)
                add(figure, content, instance.context);
            else
                figure.children.push_back(poseContent(content, instance));
        } catch (const SvgFault& fault) {
            content.fail(fault.what());
        }
        // The hint can be measured only once the children are posed, and it must be stored before
        // the instance becomes const.
        findHint(instance, figure.children, {}, false);
        figure.instance = std::make_shared<const FigureInstance>(std::move(instance));
    }

private:
    const SvgElement& resolve(const std::string& reference) const {
        const auto found = _sources.elements.find(reference);
        if (found == _sources.elements.end())
            throw SvgFault(reference + " does not exist, or its file cannot be read");
        return *found->second;
    }

    static SvgLook lookAt(const SvgElement& element, double time) {
        // The look already read will do unless an animation changes the attributes, which then
        // have to be read again for this time.
        if (element.animations.empty())
            return element.look;
        return SvgLook::read(element.tag, element.attributesAt(time), element.document->path());
    }

    Figure poseContent(const SvgElement& content, const FigureInstance& instance) {
        SvgLook look = lookAt(content, instance.context.time);
        PoseContext context = instance.context;
        context.style = look.style.over(context.style);
        Figure figure;
        if (!content.className.empty()) {
            // The style of the symbol's own file fills only what neither the symbol nor the place
            // of use has set.
            context.style = context.style.over(styleAround(content));
            figure = placed(look, context);
            // The symbol keeps its opacity and clip path from placed, but not the transform that
            // came with them.
            figure.matrix = symbolMotion(content, context.time);
        } else if (instance.isHint() || content.tag == "text") {
            // Without paints the shape is not drawn, but its outline can still be measured, which
            // findHint relies on.
            context.style.visible = false;
        }
        if (content.tag == "text")
            look.outline = textBox(content);
        addContent(figure, content, look, context);
        return figure;
    }

    /// A symbol's own transform only places it on the editor's page, but an animation of it counts.
    static Matrix symbolMotion(const SvgElement& symbol, double time) {
        SvgAttributes attributes;
        // The attributes start out empty, so the transform written on the symbol itself cannot get
        // in.
        for (const SvgAnimation& animation : symbol.animations)
            animation.apply(attributes, time);
        return parseSvgTransform(svgText(attributes, "transform"));
    }

    static std::vector<std::string_view> boxOf(const SvgElement& text) {
        std::vector<std::string_view> box = splitSvgList(svgText(text.attributes, "data-box"), ' ');
        if (box.size() != 4)
            throw SvgFault("data-box must be \"x y width height\"");
        return box;
    }

    static std::shared_ptr<const Outline> textBox(const SvgElement& text) {
        const std::vector<std::string_view> box = boxOf(text);
        // Only the size is used, as pose puts x and y into the matrix. A box of "10 20 100 30"
        // gives a rectangle of 100 by 30, moved by 10 and 20.
        const SvgAttributes size{{"width", std::string(box[2])}, {"height", std::string(box[3])}};
        return std::make_shared<const Outline>(*Outline::ofElement("rect", size));
    }

    /// A figure with the place, opacity and clip path of an element.
    Figure placed(const SvgLook& look, const PoseContext& context) {
        // Within a clip path the outline alone counts, so opacity is ignored.
        Figure figure{.matrix = look.transform, .opacity = context.inClipPath ? 1 : look.opacity};
        if (look.clipPath.empty())
            return figure;
        const SvgElement& clipPath = resolve(look.clipPath);
        if (clipPath.tag != "clipPath")
            throw SvgFault(look.clipPath + " is not a <clipPath>");
        Figure clip;
        // The clip path shares the frame and time, so its animation keeps step with the element.
        // It starts from an unset style, which keeps the element's own style out of it.
        add(clip, clipPath, {.frame = context.frame, .time = context.time, .inClipPath = true});
        figure.clip = std::make_shared<const Figure>(std::move(clip));
        return figure;
    }

    void add(Figure& parent, const SvgElement& element, const PoseContext& outer) {
        // The depth counts across the whole Poser, so a loop through clip paths is caught as well
        // as one through `<use>` elements.
        if (++_depth > deepestNesting)
            element.fail("an element uses itself");
        try {
            const SvgLook look = lookAt(element, outer.time);
            // A frame is posed even if its look hides it, because addContent picks frames by
            // number. A hidden hint is still needed for its bounds.
            if (look.displayed || element.hold > 0 || element.instanceName == "hint")
                parent.children.push_back(pose(element, look, outer));
        } catch (const SvgFault& fault) {
            element.fail(fault.what());
        }
        --_depth;
    }

    Figure pose(const SvgElement& element, const SvgLook& look, PoseContext context) {
        if (!element.className.empty()) {
            // A symbol that stands directly among the children starts at its own frame 0 and time
            // 0, so only the style and the clip flag are handed on. The transform here places it;
            // poseContent sees to its opacity, clip path and motion.
            Figure figure{.matrix = element.look.transform};
            fill(figure, {&element, &element, {.style = context.style, .inClipPath = context.inClipPath}});
            return figure;
        }

        context.style = look.style.over(context.style);
        Figure figure = placed(look, context);
        figure.isFrame = element.hold > 0;
        if (element.tag == "text") {
            const std::vector<std::string_view> box = boxOf(element);
            figure.matrix = figure.matrix * Matrix::translation(parseSvgNumber(box[0]), parseSvgNumber(box[1]));
        }

        const SvgElement& content = element.tag == "use" ? resolve(look.href) : element;
        // This catches an element that refers directly to itself. Longer loops are left to the
        // depth count in add.
        if (element.tag == "use" && (&content == &element || !isDrawable(content)))
            throw SvgFault(look.href + " is nothing to draw");
        // A name or a symbol makes an instance, which keeps what is needed to pose it again. Other
        // elements are simply resolved into the tree.
        if (!content.className.empty() || !element.instanceName.empty()) {
            FigureInstance instance{&element, &content, std::move(context)};
            // Symbols and buttons have a frame of their own. Any other named element goes on with
            // the frame and time around it.
            if (!content.className.empty() || content.isButton)
                setFrame(instance, look.shownFrame);
            fill(figure, std::move(instance));
        } else if (element.tag == "use") {
            add(figure, content, context);
        } else {
            addContent(figure, element, look, context);
        }
        return figure;
    }

    void addContent(Figure& figure, const SvgElement& element, const SvgLook& look, const PoseContext& context) {
        // An element with an outline becomes a shape, and its children are not looked at.
        if (look.outline) {
            figure.shape = std::make_shared<const FigureShape>(shapeOf(look.outline, context));
            return;
        }
        // The drawn frames repeat: with 4 of them, frame 6 shows number 2.
        const int frame = element.drawnFrames > 0 ? context.frame % element.drawnFrames : 0;
        int nextFrame = 0;
        for (const SvgElement* child : element.children) {
            // Children with holds of 2 and 3 cover frames 0 to 1 and 2 to 4, so frame 3 shows the
            // second. In a button the "down" state begins at 1 and the others at 0. A child with a
            // hold of 0 is in every frame.
            const int first = element.isButton ? svgText(child->attributes, "data-state") == "down" : nextFrame;
            nextFrame += child->hold;
            if (isDrawable(*child) && (child->hold == 0 || (frame >= first && frame < first + child->hold)))
                add(figure, *child, context);
        }
    }

    FigureShape shapeOf(std::shared_ptr<const Outline> outline, const PoseContext& context) const {
        const SvgStyle& style = context.style;
        FigureShape shape{.outline = std::move(outline)};
        // A hidden shape returns with its outline but no paints, so it keeps its size for
        // measuring.
        if (!style.visible.value_or(true))
            return shape;
        shape.evenOdd = (context.inClipPath ? style.clipEvenOdd : style.evenOdd).value_or(false);
        if (context.inClipPath) {
            // Any visible shape in a clip path counts as filled, whatever its paint, and its
            // stroke adds nothing.
            shape.fill = FigurePaint{};
            return shape;
        }
        shape.strokeFirst = style.strokeFirst.value_or(false);
        // SVG's initial values are filled in only here, at the end of inheritance. Until then an
        // unset property must stay unset, so that an outer style can supply it.
        shape.strokeStyle = {style.strokeWidth.value_or(1),
                             style.cap.value_or(LineCap::Butt),
                             style.join.value_or(LineJoin::Miter),
                             style.miterLimit.value_or(4),
                             style.dashes.value_or(std::vector<double>{}),
                             style.dashOffset.value_or(0)};
        shape.fill = paintOf(style.fill.value_or(SvgPaint{SvgPaint::Kind::Solid}), style.fillOpacity.value_or(1),
                             *shape.outline, context);
        if (style.stroke && shape.strokeStyle.width > 0)
            shape.stroke = paintOf(*style.stroke, style.strokeOpacity.value_or(1), *shape.outline, context);
        return shape;
    }

    std::optional<FigurePaint> paintOf(const SvgPaint& paint, double opacity, const Outline& outline,
                                       const PoseContext& context) const {
        switch (paint.kind) {
        case SvgPaint::Kind::None: return std::nullopt;
        case SvgPaint::Kind::Solid: return FigurePaint{paint.color, opacity};
        case SvgPaint::Kind::CurrentColor: return FigurePaint{context.style.color.value_or(0), opacity};
        case SvgPaint::Kind::Gradient: break;
        }
        std::vector<const SvgElement*> chain;
        // Gathers the gradient and those that its links lead to, nearest first.
        for (const std::string* link = &paint.gradient; !link->empty(); link = &chain.back()->look.href) {
            chain.push_back(&resolve(*link));
            // The limit on length turns a chain that leads back to itself into a fault instead of
            // an endless loop.
            if (!chain.back()->tag.ends_with("Gradient") || chain.size() > deepestNesting)
                throw SvgFault(*link + " is not a gradient");
        }
        std::optional<Gradient> gradient = poseGradient(chain, outline, context.time);
        if (!gradient)
            return std::nullopt;
        return FigurePaint{0, opacity, std::move(gradient)};
    }

    const SymbolSources& _sources;
    std::size_t _depth = 0;
};

} // namespace

Figure poseSymbol(const SymbolSources& sources, const SvgElement& symbol) {
    // The symbol is both place and content, so fill goes straight to poseContent.
    return poseFrame(sources, {&symbol, &symbol}, 0);
}

Figure poseFrame(const SymbolSources& sources, FigureInstance instance, int frame) {
    setFrame(instance, frame);
    // A hint from the frame posed before would count as already found, and findHint would then
    // keep it over a shared one.
    instance.hint.reset();
    Figure figure;
    Poser(sources).fill(figure, std::move(instance));
    return figure;
}

} // namespace scurrabel
