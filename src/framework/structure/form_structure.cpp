/*
 * Turns one element of the forms description into plain structures. All values come from child
 * elements, not attributes, and the small readers at the top decide what a missing or unreadable
 * one becomes: empty text, false, nothing or a default. The constructor fills the form's own
 * fields and then reads its items in document order.
 */
#include "framework/structure/form_structure.h"

#include "framework/color.h"
#include "runtime/text.h"

namespace scurrabel {
namespace {

constexpr double defaultBackdropAlpha = 0.5;

std::string textOf(pugi::xml_node parent, const char* name) {
    return std::string(trim(parent.child_value(name)));
}

/// Nothing for an element that is absent, empty or not a number.
std::optional<double> numberOf(pugi::xml_node parent, const char* name) {
    const std::string text = textOf(parent, name);
    const double value = toNumber(text);
    // Empty text is ruled out by itself, whatever number the conversion makes of it.
    return text.empty() || std::isnan(value) ? std::nullopt : std::optional(value);
}

bool flagOf(pugi::xml_node parent, const char* name) {
    // A number other than 0 means true, so 1 sets the flag, while 0 or an absent element does not.
    return numberOf(parent, name).value_or(0) != 0;
}

/// An empty element puts the item right at the edge.
std::optional<double> anchorOf(pugi::xml_node item, const char* edge) {
    // An absent edge leaves the item unanchored there, whereas text that isn't a number counts as
    // 0. A "top" of 12 gives 12.
    return item.child(edge) ? std::optional(numberOf(item, edge).value_or(0)) : std::nullopt;
}

FormItem::Font readFont(pugi::xml_node font) {
    // An absent colour stays distinct from black, which is the number 0.
    const std::optional<double> color = numberOf(font, "color");
    return {.name = textOf(font, "name"),
            .size = numberOf(font, "size"),
            .color = color ? std::optional(toColor(*color)) : std::nullopt,
            .align = textOf(font, "align"),
            .uppercase = flagOf(font, "uppercase")};
}

FormItem readItem(pugi::xml_node item) {
    return {.name = textOf(item, "name"),
            .below = flagOf(item, "below"),
            .sound = textOf(item, "sound"),
            .top = anchorOf(item, "top"),
            .bottom = anchorOf(item, "bottom"),
            .left = anchorOf(item, "left"),
            .right = anchorOf(item, "right"),
            .caption = textOf(item, "caption"),
            .framerate = numberOf(item, "framerate"),
            .font = readFont(item.child("font"))};
}

} // namespace

FormStructure::FormStructure(pugi::xml_node entry)
    : name(textOf(entry, "name")), gate(textOf(entry, "gate")), mainClass(textOf(entry, "class")),
      asset(textOf(entry, "asset")), popup(flagOf(entry, "popup")),
      popup_bg_alpha(numberOf(entry, "popup_bg_alpha").value_or(defaultBackdropAlpha)),
      popup_bg_color(toColor(numberOf(entry, "popup_bg_color").value_or(0))), popup_tween(textOf(entry, "popup_tween")),
      music(textOf(entry, "music")) {
    // An entry without a "structure" yields no items, since pugixml lets an empty node be
    // searched.
    for (const pugi::xml_node item : entry.child("structure").children("item"))
        structure.push_back(readItem(item));
}

} // namespace scurrabel
