#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

namespace scurrabel {

using JsValue = emscripten::val;

/// The object that page/main.js hands to the program. None of its functions throws, since C++ could not catch that.
inline JsValue page() {
    return JsValue::module_property("page");
}

/// The bytes of a string or a byte array; nothing for null and undefined.
inline std::optional<std::string> bytesOf(const JsValue& value) {
    return value.isNull() || value.isUndefined() ? std::nullopt : std::optional(value.as<std::string>());
}

} // namespace scurrabel
