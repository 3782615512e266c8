#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace scurrabel {

/// A "level" element of the packs file. An absent text is empty and an absent number 0.
struct LevelStructure {
    explicit LevelStructure(pugi::xml_node level);

    /// From 0 to 3: how many of the level's thresholds the count reaches.
    int starsFor(double fruits) const;

    std::string id;
    double help_index;
    double help_pause;
    /// 1 gives the level's button on the map the bonus picture.
    double bonus;
    /// The fruit counts that earn one, two and three stars.
    std::vector<double> stars;
};

/// A "pack" element of the packs file.
struct PackStructure {
    explicit PackStructure(pugi::xml_node pack);

    std::string id;
    std::string name;
    std::string bg;
    std::string icon_asset;
    /// In the order of play.
    std::vector<LevelStructure> levels;
};

} // namespace scurrabel
