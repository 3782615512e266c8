#pragma once

#include "runtime/bitmap.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

namespace scurrabel {

/// Turns the template's child of the same name into an image, a clip, a button or a text field.
struct FormItem {
    /// What is empty or absent here falls back to the art's style, for a text field.
    struct Font {
        std::string name;
        std::optional<double> size;
        std::optional<Color> color;
        std::string align;
        bool uppercase = false;
    };

    std::string name;
    /// Behind the form's game container, and not in front of it.
    bool below = false;
    /// The class name of a button's click.
    std::string sound;
    /// Distances from the visible edges of the screen.
    std::optional<double> top, bottom, left, right;
    /// A word id.
    std::string caption;
    std::optional<double> framerate;
    Font font;
};

/// One entry of the forms description.
struct FormStructure {
    /// Reads a "form" element.
    explicit FormStructure(pugi::xml_node entry);

    std::string name;
    std::string gate;
    std::string mainClass;
    std::string asset;
    bool popup;
    double popup_bg_alpha;
    Color popup_bg_color;
    std::string popup_tween;
    std::vector<FormItem> structure;
    std::string music;
};

} // namespace scurrabel
