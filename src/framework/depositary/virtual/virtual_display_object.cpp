/*
 * Presents JSON layout records as a tree of typed nodes. `setObject` stores a record and builds
 * the nodes of its children at once, depth first, while other fields are looked up in the shared
 * JSON at each call. Those lookups go through `field`, `number` and `string`, which answer a
 * missing member with null, NaN or empty text instead of an error.
 */
#include "framework/depositary/virtual/virtual_display_object.h"

#include "framework/color.h"
#include "framework/depositary/virtual/layout_writer.h"
#include "runtime/parse.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace scurrabel {
namespace {

const Json& member(const Json* record, std::string_view key) {
    // Static, because callers get a reference that must outlive this call.
    static const Json absent;
    if (!record)
        return absent;
    // For a value that is not an object, nlohmann's `find` gives `end()`, so it reads as a record
    // without members.
    const auto found = record->find(key);
    return found == record->end() ? absent : *found;
}

// Numbers may also be stored as text, which `toNumber` converts; null, booleans, lists and objects
// give `absent`.
double numberOr(const Json& value, double absent) {
    if (value.is_number())
        return value.get<double>();
    return value.is_string() ? toNumber(value.get_ref<const std::string&>()) : absent;
}

TextFilter readFilter(const Json& entry, TextFilter::Kind kind) {
    TextFilter filter{.kind = kind, .color = toColor(numberOr(member(&entry, "color"), 0))};
    // The present value serves as the fallback, so a missing key keeps the default of
    // `TextFilter`.
    const auto read = [&](std::string_view key, double& value) { value = numberOr(member(&entry, key), value); };
    read("alpha", filter.alpha);
    read("blur", filter.blur);
    read("strength", filter.strength);
    if (kind == TextFilter::Kind::DropShadow) {
        read("distance", filter.distance);
        read("angle", filter.angle);
    }
    return filter;
}

} // namespace

VirtualDisplayObject::VirtualDisplayObject(const SymbolInstance& symbol) {
    setObject(std::make_shared<const Json>(layoutRecord(symbol)));
}

VirtualDisplayObject VirtualDisplayObject::cloneByObject(Record record) {
    VirtualDisplayObject node;
    node.setObject(std::move(record));
    return node;
}

void VirtualDisplayObject::setObject(Record record) {
    // Stored first, since `number`, `field` and `className` below read from it.
    _record = std::move(record);
    _children.clear();
    // Only a clip has children; a kind unknown to this reader has none, like a button or a text field.
    if (const double kind = number("t"); !std::isnan(kind) && std::trunc(kind) != 0)
        return;
    // Reached when `t` is missing or is cut to 0, as 0.4 is; a `t` of 1, 2 or 7 has returned
    // above.
    const Json& children = field("ch");
    if (!children.is_array())
        throw std::runtime_error(concat("The layout record of '", className(), "' has no list of children"));
    _children.reserve(children.size());
    // The pointer aims at the child but shares ownership of the whole document, so a copied node
    // stays valid after its root is gone. Each child runs `setObject` in turn, which builds the
    // levels below.
    for (const Json& child : children)
        _children.push_back(cloneByObject(Record(_record, &child)));
}

const Json& VirtualDisplayObject::field(std::string_view key) const {
    return member(_record.get(), key);
}

double VirtualDisplayObject::number(std::string_view key) const {
    return numberOr(field(key), std::numeric_limits<double>::quiet_NaN());
}

std::string VirtualDisplayObject::string(std::string_view key) const {
    const Json& value = field(key);
    if (value.is_string())
        return value.get<std::string>();
    // Other values come back as JSON text: the number 12 gives "12".
    return value.is_null() ? "" : writeJson(value);
}

VirtualDisplayObject::Type VirtualDisplayObject::type() const {
    const double kind = number("t");
    // NaN equals nothing, so a record without `t` falls through to Clip, as does an unknown kind.
    for (const Type type : {Type::Button, Type::TextField})
        if (kind == static_cast<int>(type))
            return type;
    return Type::Clip;
}

std::optional<std::string> VirtualDisplayObject::text() const {
    // A missing text gives no value, while an empty one is still a text.
    return field("txt").is_null() ? std::nullopt : std::optional(string("txt"));
}

Color VirtualDisplayObject::fontColor() const {
    return toColor(number("fc"));
}

std::vector<TextFilter> VirtualDisplayObject::fontFilters() const {
    std::vector<TextFilter> filters;
    // A missing `ff` is null, over which nlohmann iterates as an empty list. Entries of other
    // classes are skipped.
    for (const Json& entry : field("ff")) {
        const Json& kind = member(&entry, "class");
        if (kind == "GlowFilter")
            filters.push_back(readFilter(entry, TextFilter::Kind::Glow));
        else if (kind == "DropShadowFilter")
            filters.push_back(readFilter(entry, TextFilter::Kind::DropShadow));
    }
    return filters;
}

const VirtualDisplayObject* VirtualDisplayObject::getChildrenByName(std::string_view childName) const {
    // Searched from the back, so the topmost of equal names wins. The pointer leads into
    // `_children` and is void after the next `setObject`.
    const auto found = std::find_if(_children.rbegin(), _children.rend(),
                                    [&](const VirtualDisplayObject& child) { return child.name() == childName; });
    return found == _children.rend() ? nullptr : &*found;
}

LayoutDocument parseLayouts(std::string_view text) {
    auto document = std::make_shared<const Json>(parseJson(text));
    // A list or a bare number is valid JSON too, but has no class names to look up.
    if (!document->is_object())
        throw std::runtime_error("The layout document is not a JSON object");
    return document;
}

} // namespace scurrabel
