#pragma once

#include "runtime/extension.h"

#include <nlohmann/json_fwd.hpp>

namespace scurrabel {

/// The functions of the web page that hosts the game. Values cross as JSON.
class ScriptBridge : public Extension {
public:
    static constexpr std::string_view NAME = "ScriptBridge";

    virtual bool hasFunction(std::string_view name) = 0;
    /// Calls the page's function with a list of arguments. A function that the page lacks gives null; one that
    /// fails throws `std::runtime_error`.
    virtual nlohmann::json call(std::string_view name, const nlohmann::json& arguments) = 0;
    /// Offers the page a function, which gets its arguments as a list.
    virtual void addCallback(std::string_view name, const Owner& owner,
                             std::function<void(const nlohmann::json&)> callback) = 0;
};

} // namespace scurrabel
