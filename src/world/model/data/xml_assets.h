#pragma once

#include "runtime/parse.h"

namespace scurrabel {

/// The world's data files. Each call parses its file anew, and throws when that is not well formed.
namespace XMLassets {

XmlDocument getGameElementsXML();
XmlDocument getLevelsXML();
XmlDocument getUnitsXML();
XmlDocument getModesXML();

/// The elements below a file's root, whatever their names.
std::vector<pugi::xml_node> entries(const XmlDocument& file);

/// An entry's field. One that is absent or not a number reads as 0, false or `unsetNumber`.
std::string readText(pugi::xml_node entry, const char* field);
int readInt(pugi::xml_node entry, const char* field);
bool readFlag(pugi::xml_node entry, const char* field);
double readReal(pugi::xml_node entry, const char* field);

} // namespace XMLassets

} // namespace scurrabel
