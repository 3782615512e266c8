/*
 * Reads an SVG animation element and computes the attribute value that it gives at a moment. The
 * constructor checks the attributes and collects the values, and only then calls readTiming, which
 * needs their count to lay out key times and easing curves. After that the object does not change:
 * valueAt finds the step that holds the time and blends its two ends, and apply writes the result
 * into an element's attributes. Time is on the scale of keyTimes, which run from 0 to 1 by
 * default.
 */
#include "runtime/symbols/svg_animation.h"

#include <algorithm>
#include <set>

namespace scurrabel {
namespace {

// An attribute outside this list is an error. Some of those listed, such as dur, repeatCount and
// fill, are accepted but do not affect the values computed here.
const std::set<std::string_view> knownAttributes{
    "id",       "attributeName", "attributeType", "type", "values",   "from",        "to",
    "keyTimes", "keySplines",    "calcMode",      "dur",  "additive", "repeatCount", "fill"};
const std::set<std::string_view> steppedAttributes{"href", "display", "visibility", "data-show-frame"};

/// Writes out the numbers that may be left out, so that any two values of one type can be blended.
std::string wholeTransform(std::string_view type, std::string_view value) {
    std::string numbers(value);
    // A scale of 2 becomes scale(2 2), a rotation of 45 becomes rotate(45 0 0) and a translation
    // of 5 becomes translate(5 0).
    if (parseSvgNumbers(value).size() == 1)
        numbers += type == "scale" ? " " + numbers : type == "rotate" ? " 0 0" : type == "translate" ? " 0" : "";
    return std::string(type) + "(" + numbers + ")";
}

std::string blendColors(Color from, Color to, double share) {
    Color color = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel = (from >> shift & 0xFF) * (1 - share) + (to >> shift & 0xFF) * share;
        // Adding 0.5 rounds to the nearest level. The limits matter because an easing curve may
        // take the share below 0 or above 1.
        color |= static_cast<Color>(std::clamp(channel + 0.5, 0.0, 255.0)) << shift;
    }
    return formatSvgColor(color);
}

std::string blendValues(std::string_view from, std::string_view to, double share) {
    if (from.starts_with('#'))
        return blendColors(parseSvgColor(from), parseSvgColor(to), share);
    std::string text;
    SvgScanner first(from), second(to);
    // Walks both texts in step, blending numbers and demanding that all else is equal. At a share
    // of 0.25, translate(0 10) and translate(20 30) give 5 and 15.
    while (!first.atEnd() || !second.atEnd()) {
        if (first.atNumber() && second.atNumber())
            appendSvgNumber(text, first.number() * (1 - share) + second.number() * share, 6);
        else if (first.atEnd() || second.atEnd() || (text += first.character()).back() != second.character())
            throw SvgFault("the values of an animation differ in more than their numbers");
    }
    return text;
}

/// The height of the easing curve with control points (x1, y1) and (x2, y2) over `x`.
double ease(const double* controls, double x) {
    const auto along = [](double first, double second, double t) {
        return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
    };
    // Halves the range of the curve's parameter 30 times until its x matches, then takes y there.
    // This needs x to rise along the curve, as it does when x1 and x2 lie within 0 and 1.
    double low = 0, high = 1;
    while (high - low > 1e-9) {
        const double middle = (low + high) / 2;
        (along(controls[0], controls[2], middle) < x ? low : high) = middle;
    }
    return along(controls[1], controls[3], low);
}

std::vector<double> numbersOfList(std::string_view list) {
    std::string text(list);
    std::replace(text.begin(), text.end(), ';', ' ');
    return parseSvgNumbers(text);
}

} // namespace

SvgAnimation::SvgAnimation(const SvgAttributes& attributes, bool isTransform)
    : _attribute(svgText(attributes, "attributeName")), _additive(svgText(attributes, "additive") == "sum") {
    for (const auto& [name, value] : attributes)
        if (!knownAttributes.contains(name))
            throw SvgFault("an animation's attribute " + name + " is not supported");
    if (_attribute == "xlink:href")
        _attribute = "href";
    if (_additive && !isTransform)
        throw SvgFault("only an <animateTransform> can be additive");

    const std::string ends = std::string(svgText(attributes, "from")) + ";" + std::string(svgText(attributes, "to"));
    const std::string_view type = svgText(attributes, "type", "translate");
    for (const std::string_view value : splitSvgList(svgText(attributes, "values", ends), ';'))
        _values.push_back(isTransform ? wholeTransform(type, value) : std::string(value));
    // A values list may hold a single constant, but from and to have to supply two values.
    if (_attribute.empty() || _values.size() < (attributes.contains("values") ? 1u : 2u))
        throw SvgFault("an animation needs attributeName and values");
    readTiming(attributes);
}

void SvgAnimation::readTiming(const SvgAttributes& attributes) {
    const std::string_view mode = svgText(attributes, "calcMode", "linear");
    if (mode != "linear" && mode != "discrete" && mode != "spline")
        throw SvgFault("calcMode \"" + std::string(mode) + "\" is not supported");
    // A single value has to count as discrete, since there would be no step to divide by below.
    _discrete = mode == "discrete" || _values.size() == 1 || steppedAttributes.contains(_attribute);

    _keyTimes = numbersOfList(svgText(attributes, "keyTimes"));
    // Discrete values each hold for a share of the time, while blended ones need a last key at 1:
    // three values give 0, 1/3, 2/3 or 0, 0.5, 1.
    const std::size_t steps = _values.size() - (_discrete ? 0 : 1);
    if (_keyTimes.empty())
        for (std::size_t i = 0; i < _values.size(); ++i)
            _keyTimes.push_back(static_cast<double>(i) / static_cast<double>(steps));
    // Starting from 0 guarantees that valueAt finds a key at or before any time that is not
    // negative. Equal neighbours are allowed and make the value jump.
    if (_keyTimes.size() != _values.size() || _keyTimes.front() != 0 ||
        !std::is_sorted(_keyTimes.begin(), _keyTimes.end()))
        throw SvgFault("keyTimes must rise from 0, with one time for each value");

    if (mode == "spline" && !_discrete) {
        _keySplines = numbersOfList(svgText(attributes, "keySplines"));
        if (_keySplines.size() != 4 * steps)
            throw SvgFault("keySplines must hold four numbers for each step between two values");
    }
}

std::string SvgAnimation::valueAt(double time) const {
    // A key time written as 0.334 or 0.333 means the frame at one third.
    constexpr double slack = 1e-3;
    const std::size_t next = std::upper_bound(_keyTimes.begin(), _keyTimes.end(), time + slack) - _keyTimes.begin();
    const std::size_t key = next - 1;
    if (_discrete || next == _values.size())
        return _values[key];
    // The slack can pick a key slightly later than the time, and the share is then held at 0. The
    // divisor is above 0 even among equal key times, because upper_bound passes all of them.
    const double share = std::max(time - _keyTimes[key], 0.0) / (_keyTimes[next] - _keyTimes[key]);
    return blendValues(_values[key], _values[next], _keySplines.empty() ? share : ease(&_keySplines[4 * key], share));
}

void SvgAnimation::apply(SvgAttributes& attributes, double time) const {
    // Creates the attribute if the element lacks it. An additive value goes after the transforms
    // already there, while any other replaces the text, so the order in which animations are
    // applied matters.
    std::string& text = attributes[_attribute];
    text = _additive ? text + " " + valueAt(time) : valueAt(time);
}

} // namespace scurrabel
