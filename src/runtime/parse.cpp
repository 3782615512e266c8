/*
 * Wraps pugixml and nlohmann JSON so that malformed input comes back as a null or discarded value
 * instead of an exception.
 */
#include "runtime/parse.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

constexpr int deepestJson = 100;

bool nestsTooDeeply(std::string_view json) {
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < json.size() && depth <= deepestJson; ++at) {
        const char mark = json[at];
        if (mark == '"')
            inText = !inText;
        else if (inText)
            at += mark == '\\';
        else
            depth += (mark == '[' || mark == '{') - (mark == ']' || mark == '}');
    }
    return depth > deepestJson;
}

} // namespace

XmlDocument parseXml(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    // pugixml accepts several roots, so a sibling after the first element is refused here.
    if (!document->load_buffer(text.data(), text.size()) || document->document_element().next_sibling())
        return nullptr;
    return document;
}

Json parseJson(std::string_view text) {
    // Counted before parsing: 100 open brackets pass, 101 do not.
    if (nestsTooDeeply(text))
        return Json::value_t::discarded;
    return Json::parse(text, nullptr, false);
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace scurrabel
