/*
 * Parses the embedded data files and reads typed fields from their entries. Callers get a
 * document, list its entries, then read each field by name. A node is only a handle into its
 * document, so the `XmlDocument` must stay alive for as long as its entries are in use.
 */
#include "world/model/data/xml_assets.h"

#include "runtime/runtime.h"
#include "world/model/records.h"

#include <stdexcept>

namespace scurrabel {

namespace {

XmlDocument parseEmbedded(std::string_view name) {
    XmlDocument file = parseXml(runtime().embedded(name));
    if (!file)
        throw std::runtime_error(concat(name, " is not well formed"));
    return file;
}

} // namespace

XmlDocument XMLassets::getGameElementsXML() {
    return parseEmbedded("game_elements.xml");
}

XmlDocument XMLassets::getLevelsXML() {
    return parseEmbedded("levels.xml");
}

XmlDocument XMLassets::getUnitsXML() {
    return parseEmbedded("units.xml");
}

XmlDocument XMLassets::getModesXML() {
    return parseEmbedded("modes.xml");
}

// Comments and loose text below the root are dropped, so callers meet elements only.
std::vector<pugi::xml_node> XMLassets::entries(const XmlDocument& file) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node node : file->document_element())
        if (node.type() == pugi::node_element)
            elements.push_back(node);
    return elements;
}

std::string XMLassets::readText(pugi::xml_node entry, const char* field) {
    return std::string(trim(entry.child_value(field)));
}

int XMLassets::readInt(pugi::xml_node entry, const char* field) {
    return entry.child(field).text().as_int();
}

// Any number except 0 counts as true. The word "true" is not a number, reads as 0 and so gives
// false.
bool XMLassets::readFlag(pugi::xml_node entry, const char* field) {
    return readInt(entry, field) != 0;
}

double XMLassets::readReal(pugi::xml_node entry, const char* field) {
    const std::string text = readText(entry, field);
    return text.empty() ? unsetNumber : toNumber(text);
}

} // namespace scurrabel
