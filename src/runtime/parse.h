#pragma once

#include <nlohmann/json_fwd.hpp>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace scurrabel {

using Json = nlohmann::json;
using XmlDocument = std::shared_ptr<const pugi::xml_document>;

/// Null for text that is not a well-formed document with one root element.
XmlDocument parseXml(std::string_view text);

/// A discarded value (`is_discarded`) for text that is not JSON, or that nests too deeply to be copied safely.
Json parseJson(std::string_view text);
/// Never throws: bytes that are not UTF-8 are replaced.
std::string writeJson(const Json& value);

} // namespace scurrabel
