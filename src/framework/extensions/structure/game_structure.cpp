/*
 * Reads one game's XML element and carries it through storage as JSON. `object` writes the
 * element's raw text with the position and the seen flag; `restore` parses that text and runs the
 * same constructor again, so `version` and `url` are picked anew for the current platform.
 */
#include "framework/extensions/structure/game_structure.h"

#include "framework/addons.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace scurrabel {

ZelkinGameStructure::ZelkinGameStructure(const pugi::xml_node& game, unsigned position)
    : id(trim(game.child_value("id"))), image(trim(game.child_value("image"))), index(position) {
    // Without an element for this platform pugixml gives a null node, whose child values read as
    // empty text.
    const pugi::xml_node platform = game.child(std::string(addons().os()).c_str());
    version = trim(platform.child_value("version"));
    url = trim(platform.child_value("url"));
    std::ostringstream text;
    game.print(text, "", pugi::format_raw);
    _xml = text.str();
}

std::optional<ZelkinGameStructure> ZelkinGameStructure::restore(const Json& value) {
    try {
        const XmlDocument document = parseXml(value.at("xml").get<std::string>());
        // The type is checked because `get<unsigned>` would silently cut a fraction, such as 2.7
        // to 2.
        if (!document || !value.at("index").is_number_integer())
            return std::nullopt;
        ZelkinGameStructure game(document->document_element(), value.at("index").get<unsigned>());
        game.active = value.at("active").get<bool>();
        return game;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

Json ZelkinGameStructure::object() const {
    return {{"xml", _xml}, {"active", active}, {"index", index}};
}

} // namespace scurrabel
