/*
 * Reads packs and their levels out of XML into plain values that no longer need the document.
 */
#include "game/games/structure/pack_structure.h"

#include "runtime/text.h"

#include <algorithm>

namespace scurrabel {

LevelStructure::LevelStructure(pugi::xml_node level)
    : id(level.child_value("id")), help_index(toNumber(level.child_value("help_index"))),
      help_pause(toNumber(level.child_value("help_pause"))), bonus(toNumber(level.child_value("bonus"))) {
    // Empty parts, as from repeated spaces, are skipped, and parts after the third threshold are
    // ignored.
    for (const std::string_view threshold : split(level.child_value("stars"), ' '))
        if (!threshold.empty() && stars.size() < 3)
            stars.push_back(toNumber(threshold));
}

// With thresholds 10, 20 and 30 a count of exactly 20 gives 2; without thresholds the result is 0.
int LevelStructure::starsFor(double fruits) const {
    return static_cast<int>(std::count_if(stars.begin(), stars.end(), [&](double needed) { return fruits >= needed; }));
}

PackStructure::PackStructure(pugi::xml_node pack)
    : id(pack.child_value("id")), name(pack.child_value("name")), bg(pack.child_value("bg")),
      icon_asset(pack.child_value("icon_asset")) {
    for (const pugi::xml_node level : pack.child("levels").children("level"))
        levels.emplace_back(level);
}

} // namespace scurrabel
