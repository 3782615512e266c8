#pragma once

#include "runtime/parse.h"

#include <optional>
#include <string>

namespace scurrabel {

/// One entry of the other-games list.
class ZelkinGameStructure {
public:
    ZelkinGameStructure(const pugi::xml_node& game, unsigned position);
    /// Reads what `object` gave; nothing for a record that is damaged.
    static std::optional<ZelkinGameStructure> restore(const Json& value);

    Json object() const;

    std::string id;
    std::string image;
    /// Both for the current platform.
    std::string version;
    std::string url;
    /// Whether the player has been shown the game.
    bool active = false;
    unsigned index;

private:
    std::string _xml;
};

} // namespace scurrabel
