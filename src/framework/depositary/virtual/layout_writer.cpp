/*
 * Turns symbols into nested JSON layout records, gathered in a document by class name.
 * `layoutRecord` writes the fields common to the kinds, then `addText` or `addClip` adds the rest,
 * and `addClip` calls `layoutRecord` again for the children it keeps. `VirtualDisplayObject` reads
 * these short keys, so a change to a key must be made on both sides.
 */
#include "framework/depositary/virtual/layout_writer.h"

#include "framework/depositary/virtual/virtual_display_object.h"
#include "runtime/parse.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

using Type = VirtualDisplayObject::Type;

/// A whole number is written without a fraction, which keeps the documents short.
Json compact(double value) {
    // Below this limit a whole double fits the 64-bit integer exactly: 12.0 becomes 12, while 12.5
    // stays a double. NaN and infinity fail the test and so do not reach the cast.
    constexpr double exactLimit = 1e15;
    const bool whole = value == std::floor(value) && std::abs(value) < exactLimit;
    return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

Type typeOf(const SymbolInstance& symbol) {
    if (symbol.kind == SymbolKind::Button)
        return Type::Button;
    return symbol.kind == SymbolKind::TextField ? Type::TextField : Type::Clip;
}

Json filterRecord(const TextFilter& filter) {
    const bool glow = filter.kind == TextFilter::Kind::Glow;
    Json record{{"class", glow ? "GlowFilter" : "DropShadowFilter"},
                {"color", filter.color},
                {"alpha", compact(filter.alpha)},
                {"blur", compact(filter.blur)},
                {"strength", compact(filter.strength)}};
    // Only a drop shadow has these two; `readFilter` asks for them under the same condition.
    if (!glow) {
        record["distance"] = compact(filter.distance);
        record["angle"] = compact(filter.angle);
    }
    return record;
}

void addText(Json& record, const SymbolText& text) {
    record["fn"] = text.fontName;
    record["fs"] = compact(text.fontSize);
    record["fc"] = text.color;
    record["fa"] = text.align;
    record["txt"] = text.text;
    Json& filters = record["ff"] = Json::array();
    for (const TextFilter& filter : text.filters)
        filters.push_back(filterRecord(filter));
}

/// A child that the art leaves unnamed is only decoration, unless it names a class.
bool belongsInLayout(const SymbolInstance& child) {
    // `instance12` without a class name is dropped; `instance12` with one, or a child named
    // `play`, is kept.
    const auto className = child.params.find("className");
    return (className != child.params.end() && !className->second.empty()) || !contains(child.name, "instance");
}

void addClip(Json& record, const SymbolInstance& clip) {
    record["nf"] = clip.totalFrames();
    // This reference stays valid when `pr` is added below, because nlohmann::json keeps its
    // members in a std::map.
    Json& children = record["ch"] = Json::array();
    Json& params = record["pr"] = Json::object();
    // An empty `className` is left out, so it does not count as a parameter in the test below.
    for (const auto& [name, value] : clip.params)
        if (name != "className" || !value.empty())
            params[name] = value;
    // A clip with parameters is written without its children. Its `ch` is still there as an empty
    // list, because `VirtualDisplayObject::setObject` throws for a clip that has no list.
    if (!params.empty())
        return;
    for (const SymbolInstance& child : clip.children())
        if (belongsInLayout(child))
            children.push_back(layoutRecord(child));
}

} // namespace

Json layoutRecord(const SymbolInstance& symbol) {
    const std::optional<Rect> hint = symbol.hint();
    // The same rectangle from which `rasterise` starts. A symbol at x = 100 whose rectangle starts
    // at -20 gets a `dxX` of 80.
    const Rect reference = hint ? *hint : symbol.bounds(SymbolInstance::Strokes::Excluded);
    Json record{{"cl", symbol.className},
                {"n", symbol.name},
                {"t", static_cast<int>(typeOf(symbol))},
                {"x", compact(symbol.x)},
                {"y", compact(symbol.y)},
                {"dxX", compact(symbol.x + reference.x)},
                {"dyY", compact(symbol.y + reference.y)},
                {"w", compact(symbol.width())},
                {"h", compact(symbol.height())},
                {"sx", compact(symbol.scaleX)},
                {"sy", compact(symbol.scaleY)},
                {"r", compact(symbol.rotation)}};
    if (symbol.kind == SymbolKind::TextField)
        addText(record, symbol.text);
    else if (symbol.kind == SymbolKind::Clip)
        addClip(record, symbol);
    return record;
}

Json layoutDocument(const SymbolLookup& create, const std::vector<std::string>& classNames) {
    Json document = Json::object();
    // A name given twice still has one record, as the second assignment replaces the first.
    for (const std::string& className : classNames)
        if (const auto symbol = create(className))
            document[className] = layoutRecord(*symbol);
    return document;
}

std::string generateVirtualStructure(const SymbolLibrary& library, const std::vector<std::string>& classNames) {
    return writeJson(layoutDocument([&](const std::string& name) { return library.create(name); }, classNames));
}

} // namespace scurrabel
