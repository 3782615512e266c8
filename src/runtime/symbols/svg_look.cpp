/*
 * Reads the attributes of an element into typed values and refuses what it does not know, so that
 * nothing is silently drawn differently. `SvgLook::read` hands each attribute to `readAttribute`,
 * which skips the names that other code reads, tries the inherited properties through `readStyle`,
 * and then its own list. Inherited properties stay empty unless given, and `SvgStyle::over` later
 * fills the gaps from a parent. `svgReference` brings links to one form, so that equal targets
 * give equal strings.
 */
#include "runtime/symbols/svg_look.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace scurrabel {
namespace {

/// Read where they are needed, or of no effect on the picture.
const std::set<std::string_view> otherAttributes{"id",
                                                 "class",
                                                 "xmlns",
                                                 "version",
                                                 "viewBox",
                                                 "preserveAspectRatio",
                                                 "overflow",
                                                 "d",
                                                 "points",
                                                 "x",
                                                 "y",
                                                 "width",
                                                 "height",
                                                 "rx",
                                                 "ry",
                                                 "cx",
                                                 "cy",
                                                 "r",
                                                 "x1",
                                                 "y1",
                                                 "x2",
                                                 "y2",
                                                 "gradientUnits",
                                                 "gradientTransform",
                                                 "offset",
                                                 "stop-color",
                                                 "stop-opacity",
                                                 "font-family",
                                                 "font-size",
                                                 "font-weight",
                                                 "text-anchor",
                                                 "dominant-baseline",
                                                 "data-name",
                                                 "data-overhang",
                                                 "data-frame",
                                                 "data-hold",
                                                 "data-frames",
                                                 "data-state",
                                                 "data-box",
                                                 "data-glow",
                                                 "data-shadow",
                                                 "data-atlas",
                                                 "data-density",
                                                 "data-layout"};

// The whole word must match, with the same case. Anything else throws, and `SvgLook::read` puts
// the attribute's name before the message.
template <typename T>
T choose(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [word, value] : choices)
        if (word == text)
            return value;
    throw SvgFault("\"" + std::string(text) + "\" is not supported");
}

// Out of range values are clamped and not refused: "150%" reads as 1.5 and becomes 1.
double readOpacity(std::string_view text) {
    return std::clamp(parseSvgFraction(text), 0.0, 1.0);
}

bool readFillRule(std::string_view text) {
    return choose<bool>(text, {{"nonzero", false}, {"evenodd", true}});
}

// What is not one of the three special forms must be a hex colour, so a colour name such as "red"
// throws.
SvgPaint readPaint(std::string_view text, const std::string& file) {
    if (text == "none")
        return {};
    if (text == "currentColor")
        return {.kind = SvgPaint::Kind::CurrentColor};
    if (text.starts_with("url("))
        return {.kind = SvgPaint::Kind::Gradient, .gradient = svgReference(text, file)};
    return {.kind = SvgPaint::Kind::Solid, .color = parseSvgColor(text)};
}

std::vector<double> readDashes(std::string_view text) {
    // "none" gives an empty list, which still counts as a value. It lets an element switch off the
    // dashes of its parent, whereas an absent property would inherit them.
    std::vector<double> dashes = parseSvgNumbers(text == "none" ? "" : text);
    if (std::any_of(dashes.begin(), dashes.end(), [](double length) { return length < 0; }))
        throw SvgFault("a length is negative");
    return dashes;
}

/// False when `name` is not that of an inherited property.
bool readStyle(SvgStyle& style, std::string_view name, std::string_view text, const std::string& file) {
    // Each branch fills one optional of `style`, which marks the property as given even when its
    // value equals the default. For `paint-order` the one thing kept is whether the text starts
    // with the stroke; "normal" gives false.
    if (name == "fill")
        style.fill = readPaint(text, file);
    else if (name == "stroke")
        style.stroke = readPaint(text, file);
    else if (name == "color")
        style.color = parseSvgColor(text);
    else if (name == "fill-opacity")
        style.fillOpacity = readOpacity(text);
    else if (name == "stroke-opacity")
        style.strokeOpacity = readOpacity(text);
    else if (name == "stroke-width")
        style.strokeWidth = parseSvgNumber(text);
    else if (name == "stroke-miterlimit")
        style.miterLimit = parseSvgNumber(text);
    else if (name == "stroke-dashoffset")
        style.dashOffset = parseSvgNumber(text);
    else if (name == "stroke-dasharray")
        style.dashes = readDashes(text);
    else if (name == "stroke-linecap")
        style.cap =
            choose<LineCap>(text, {{"butt", LineCap::Butt}, {"round", LineCap::Round}, {"square", LineCap::Square}});
    else if (name == "stroke-linejoin")
        style.join = choose<LineJoin>(
            text, {{"miter", LineJoin::Miter}, {"round", LineJoin::Round}, {"bevel", LineJoin::Bevel}});
    else if (name == "fill-rule")
        style.evenOdd = readFillRule(text);
    else if (name == "clip-rule")
        style.clipEvenOdd = readFillRule(text);
    else if (name == "paint-order")
        style.strokeFirst = text.starts_with("stroke");
    else if (name == "visibility")
        style.visible = choose<bool>(text, {{"visible", true}, {"hidden", false}});
    else
        return false;
    return true;
}

void readAttribute(SvgLook& look, std::string_view name, std::string_view text, const std::string& file) {
    // The order matters. "inherit" is caught before `readStyle`, which would fail to parse it; the
    // property then stays empty and `over` takes it from the parent. `readStyle` does its work as
    // part of this condition and returns false for names it does not handle.
    if (otherAttributes.contains(name) || name.starts_with("data-param-") || text == "inherit" ||
        readStyle(look.style, name, text, file))
        return;
    // These properties do not pass down to children. `clipPathUnits` and `spreadMethod` are
    // accepted with the one value named here, which needs no action; any other value throws, as
    // does any unknown attribute. A fractional `data-show-frame` is cut off, so 2.7 means 2.
    if (name == "transform")
        look.transform = parseSvgTransform(text);
    else if (name == "opacity")
        look.opacity = readOpacity(text);
    else if (name == "display")
        look.displayed = text != "none";
    else if (name == "href")
        look.href = svgReference(text, file);
    else if (name == "clip-path")
        look.clipPath = text == "none" ? "" : svgReference(text, file);
    else if (name == "data-show-frame")
        look.shownFrame = static_cast<int>(parseSvgNumber(text));
    else if (!(name == "clipPathUnits" && text == "userSpaceOnUse") && !(name == "spreadMethod" && text == "pad"))
        throw SvgFault("not supported");
}

} // namespace

SvgStyle SvgStyle::over(const SvgStyle& parent) const {
    SvgStyle style = *this;
    // Takes pointers to members and, for each one that is empty in `style`, copies the parent's
    // optional. If that is empty too, the property remains empty.
    const auto inherit = [&](auto... properties) {
        ((style.*properties ? void() : void(style.*properties = parent.*properties)), ...);
    };
    // A property added to `SvgStyle` must be added here as well, or it will not be inherited.
    inherit(&SvgStyle::fill, &SvgStyle::stroke, &SvgStyle::color, &SvgStyle::fillOpacity, &SvgStyle::strokeOpacity,
            &SvgStyle::strokeWidth, &SvgStyle::miterLimit, &SvgStyle::dashOffset, &SvgStyle::dashes, &SvgStyle::cap,
            &SvgStyle::join, &SvgStyle::evenOdd, &SvgStyle::clipEvenOdd, &SvgStyle::strokeFirst, &SvgStyle::visible);
    return style;
}

SvgLook SvgLook::read(std::string_view tag, const SvgAttributes& attributes, const std::string& file) {
    SvgLook look;
    for (const auto& [name, text] : attributes) {
        try {
            readAttribute(look, name, text, file);
        } catch (const SvgFault& fault) {
            throw SvgFault("attribute " + name + ": " + fault.what());
        }
    }
    // Comes after the loop, which assigns `transform` and would overwrite the offset. The
    // translation stands on the right, so it applies first: with scale(2) and x = 5 the origin of
    // the used element lands at 10.
    if (tag == "use")
        look.transform = look.transform * Matrix::translation(svgNumber(attributes, "x"), svgNumber(attributes, "y"));
    else if (std::optional<Outline> outline = Outline::ofElement(tag, attributes))
        look.outline = std::make_shared<const Outline>(std::move(*outline));
    return look;
}

std::string svgReference(std::string_view text, const std::string& file) {
    // Drops the four characters "url(" and the closing bracket: "url(#a)" has 7 characters, and
    // the 2 from position 4 are "#a".
    if (text.starts_with("url(") && text.ends_with(')'))
        text = text.substr(4, text.size() - 5);
    const std::size_t mark = text.find('#');
    if (mark == text.npos)
        throw SvgFault("\"" + std::string(text) + "\" names no #id");
    // A bare "#id" points into the same file, so the file's own path goes before it.
    if (mark == 0)
        return file + std::string(text);
    // The path is taken relative to the folder of `file`: "../y.svg#id" in "a/b/x.svg" becomes
    // "a/y.svg#id". This is done on the text alone, without looking at the disk, and
    // `generic_string` gives forward slashes on every platform.
    const std::filesystem::path target = std::filesystem::path(file).parent_path() / text.substr(0, mark);
    return target.lexically_normal().generic_string() + std::string(text.substr(mark));
}

} // namespace scurrabel
