#pragma once

#include "runtime/symbols/symbol_instance.h"

#include <nlohmann/json_fwd.hpp>

namespace scurrabel {

/// A node of a layout tree: where the art puts a picture, a button or a text. It is a view of a stored record, which
/// it shares with every other tree over that record. A number that the record lacks is not a number.
class VirtualDisplayObject {
public:
    using Record = std::shared_ptr<const nlohmann::json>;

    enum class Type { Clip = 0, Button = 1, TextField = 2 };

    VirtualDisplayObject() = default;
    explicit VirtualDisplayObject(const SymbolInstance& symbol);
    /// Throws `std::runtime_error` when a clip's record, at any depth, has no list of children.
    static VirtualDisplayObject cloneByObject(Record record);

    const Record& object() const { return _record; }
    void setObject(Record record);

    Type type() const;
    std::string className() const { return string("cl"); }
    std::string name() const { return string("n"); }
    /// The registration point in the parent.
    double x() const { return number("x"); }
    double y() const { return number("y"); }
    /// The same, moved by the top left corner of the node's picture.
    double dxX() const { return number("dxX"); }
    double dyY() const { return number("dyY"); }
    /// With the scale, but without the rotation.
    double width() const { return number("w"); }
    double height() const { return number("h"); }
    double scaleX() const { return number("sx"); }
    double scaleY() const { return number("sy"); }
    /// In degrees.
    double rotation() const { return number("r"); }
    double totalFrames() const { return number("nf"); }
    /// A clip's custom parameters; null for other nodes.
    const nlohmann::json& params() const { return field("pr"); }

    std::optional<std::string> text() const;
    std::string fontName() const { return string("fn"); }
    double fontSize() const { return number("fs"); }
    /// Black when the record has none.
    Color fontColor() const;
    std::string fontAlign() const { return string("fa"); }
    /// The glows and drop shadows, in order.
    std::vector<TextFilter> fontFilters() const;

    /// From the bottom up.
    const std::vector<VirtualDisplayObject>& childrens() const { return _children; }
    /// The last child of that name, or null.
    const VirtualDisplayObject* getChildrenByName(std::string_view childName) const;

private:
    const nlohmann::json& field(std::string_view key) const;
    double number(std::string_view key) const;
    std::string string(std::string_view key) const;

    Record _record;
    std::vector<VirtualDisplayObject> _children;
};

/// The root records of layout trees by their class names.
using LayoutDocument = std::shared_ptr<const nlohmann::json>;

/// Throws `std::runtime_error` for text that is not a JSON object.
LayoutDocument parseLayouts(std::string_view text);

} // namespace scurrabel
