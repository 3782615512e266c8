/*
 * Turns the text of one SVG file into a list of checked elements that point to their parent and
 * children. The constructor parses the XML, then `read` walks it from the root: for each element
 * it takes the attributes, the look, the animations and children, and last the role and timeline,
 * which depend on what came before. An `SvgFault` thrown on the way becomes a `SymbolError` with
 * path and line. Afterwards `attributesAt` poses an element, `references` lists what it points to,
 * and `excerpt` writes a reduced copy.
 */
#include "runtime/symbols/svg_document.h"

#include <algorithm>
#include <sstream>

namespace scurrabel {
namespace {

// The root has depth 0, so 64 levels below it are accepted. This bounds the recursion of `read`,
// and with it that of `copyKept`.
constexpr int deepestNesting = 64;
/// A frame's number has four digits.
constexpr int mostFrames = 10000;

const std::set<std::string_view> supportedTags{"g",      "defs",     "use",  "path",           "rect",
                                               "circle", "ellipse",  "line", "polyline",       "polygon",
                                               "text",   "clipPath", "stop", "linearGradient", "radialGradient"};

bool isAnimation(std::string_view tag) {
    return tag == "animate" || tag == "animateTransform";
}

bool isEditorNote(std::string_view name) {
    return name == "title" || name == "desc" || name == "metadata" || name.find(':') != name.npos;
}

// `xlink:href` is stored as `href`, so an element with both counts as giving it twice. Other names
// with a colon are dropped.
SvgAttributes attributesOf(pugi::xml_node node) {
    SvgAttributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name != "xlink:href" && (name == "style" || isEditorNote(name)))
            continue;
        if (!attributes.emplace(name == "xlink:href" ? "href" : name, attribute.value()).second)
            throw SvgFault("attribute " + std::string(name) + " is given twice");
    }
    // Runs after the plain attributes so that a declaration in `style` overwrites the attribute of
    // the same name, as in CSS. A second colon within a declaration makes three parts and is
    // refused.
    for (const std::string_view declaration : splitSvgList(node.attribute("style").value(), ';')) {
        const std::vector<std::string_view> parts = splitSvgList(declaration, ':');
        if (parts.size() != 2)
            throw SvgFault("cannot read the style \"" + std::string(declaration) + "\"");
        attributes[std::string(parts[0])] = parts[1];
    }
    return attributes;
}

// The fallback goes through the same range check as a written value, so it must itself be from 1
// to `mostFrames`.
int frameCount(const SvgAttributes& attributes, std::string_view name, int fallback) {
    const double count = svgNumber(attributes, name, fallback);
    if (count < 1 || count > mostFrames || count != std::floor(count))
        throw SvgFault(std::string(name) + " must be a whole number from 1 to " + std::to_string(mostFrames));
    return static_cast<int>(count);
}

// `className` and `instanceName` are views into `element.attributes`, which must not change after
// this.
void readRole(SvgElement& element) {
    const SvgAttributes& attributes = element.attributes;
    if (const std::string_view id = svgText(attributes, "id"); id.starts_with("Asset"))
        element.className = id;
    element.instanceName = svgText(attributes, "data-name");
    if (attributes.contains("data-frame") || attributes.contains("data-state"))
        element.hold = frameCount(attributes, "data-hold", 1);

    if (!element.className.empty() && element.tag != "g")
        throw SvgFault("a symbol must be a <g>");
    // `look` knows nothing of animations, so a `<use>` without a fixed href passes if it has an
    // animation, which may supply one.
    if (element.tag == "use" && element.look.href.empty() && element.animations.empty())
        throw SvgFault("a <use> needs href");
    if (element.tag == "text" && (element.instanceName.empty() || !attributes.contains("data-box")))
        throw SvgFault("text is not drawn: a text field needs data-name and data-box");
}

void readTimeline(SvgElement& element) {
    std::string states;
    for (const SvgElement* child : element.children) {
        // Each `hold` is at most 10000, so capping at every step keeps the sum far from overflow:
        // 9990 + 20 becomes 10000.
        element.drawnFrames = std::min(element.drawnFrames + child->hold, mostFrames);
        states += svgText(child->attributes, "data-state");
    }
    element.isButton = !states.empty();
    // Two states of hold 1 add up to 2 frames. A drawn frame beside them makes 3 and is refused,
    // as is a state held for longer.
    if (element.isButton && ((states != "updown" && states != "downup") || element.drawnFrames != 2))
        throw SvgFault("a button needs the states \"up\" and \"down\", and no frames");
    // Children with holds of 3 and 5 give 8 frames unless `data-frames` says otherwise. With no
    // drawn frames the fallback is raised from 0 to 1, since `frameCount` would refuse 0.
    element.totalFrames =
        element.isButton ? 2 : frameCount(element.attributes, "data-frames", std::max(element.drawnFrames, 1));
}

// Text, comments and animations are copied with their element and land before its child elements.
// A child that is not in `kept` is left out with its whole subtree. The root loses its `viewBox`.
void copyKept(const SvgElement& element, pugi::xml_node parent, const std::set<const SvgElement*>& kept) {
    pugi::xml_node copy = parent.append_child(element.node.name());
    for (const pugi::xml_attribute attribute : element.node.attributes())
        if (element.parent || std::string_view(attribute.name()) != "viewBox")
            copy.append_copy(attribute);
    for (const pugi::xml_node child : element.node.children())
        if (child.type() != pugi::node_element || isAnimation(child.name()))
            copy.append_copy(child);
    for (const SvgElement* child : element.children)
        if (kept.contains(child))
            copyKept(*child, copy, kept);
}

} // namespace

// Works on a copy. The animations run in document order, so a later one sees what the earlier ones
// have set.
SvgAttributes SvgElement::attributesAt(double time) const {
    SvgAttributes posed = attributes;
    for (const SvgAnimation& animation : animations)
        animation.apply(posed, time);
    return posed;
}

std::vector<std::string> SvgElement::references() const {
    std::vector<std::string> found;
    const auto consider = [&](std::string_view name, std::string_view value) {
        // `svgReference` throws on text without a '#', so such values, like `none` for a fill, are
        // passed over here.
        if ((name == "href" || value.starts_with("url(")) && value.find('#') != value.npos)
            found.push_back(svgReference(value, document->path()));
    };
    for (const auto& [name, value] : attributes)
        consider(name, value);
    for (const SvgAnimation& animation : animations)
        for (const std::string& value : animation.values())
            consider(animation.attribute(), value);
    return found;
}

void SvgElement::fail(const std::string& reason) const {
    document->fail(node.offset_debug(), reason);
}

SvgDocument::SvgDocument(SymbolFile file) : _file(std::move(file)) {
    // `load_buffer` parses a copy of its own, so `_file.text` stays intact for `fail` to count
    // lines in.
    if (const pugi::xml_parse_result result = _xml.load_buffer(_file.text.data(), _file.text.size()); !result)
        fail(result.offset, result.description());
    read(_xml.document_element(), nullptr, 0);
}

const SvgElement& SvgDocument::read(pugi::xml_node node, const SvgElement* parent, int depth) {
    // Children are appended while this reference is in use. A list keeps it valid, along with the
    // pointers between elements; a vector would move them. Adding the element before its children
    // also puts the root first.
    SvgElement& element = _elements.emplace_back(SvgElement{this, parent, node, node.name()});
    try {
        if (parent ? !supportedTags.contains(element.tag) : element.tag != "svg")
            throw SvgFault("<" + std::string(element.tag) + "> is not supported");
        if (depth > deepestNesting)
            throw SvgFault("elements are nested too deeply");
        element.attributes = attributesOf(node);
        element.look = SvgLook::read(element.tag, element.attributes, path());
        for (const pugi::xml_node child : node.children()) {
            // An animation belongs to the element around it and gets no entry in the list, so a
            // fault in it is reported at the line of that element.
            if (isAnimation(child.name()))
                element.animations.emplace_back(attributesOf(child), std::string_view(child.name()) != "animate");
            else if (child.type() == pugi::node_element && !isEditorNote(child.name()))
                element.children.push_back(&read(child, &element, depth + 1));
        }
        readRole(element);
        // Needs the `hold` of each child, which the child's own `read` has set by now.
        readTimeline(element);
    } catch (const SvgFault& fault) {
        // A fault in a child has already left the child's `read` as a `SymbolError`, so the
        // message names the innermost element.
        element.fail(fault.what());
    }
    return element;
}

std::string SvgDocument::excerpt(const std::set<const SvgElement*>& kept) const {
    pugi::xml_document copy;
    copyKept(_elements.front(), copy, kept);
    std::ostringstream text;
    copy.print(text, "", pugi::format_raw);
    return text.str();
}

void SvgDocument::fail(std::ptrdiff_t offset, const std::string& reason) const {
    const std::string_view before = std::string_view(_file.text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    throw SymbolError(path() + ":" + std::to_string(line) + ": " + reason);
}

} // namespace scurrabel
