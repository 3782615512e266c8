#pragma once

#include "runtime/script_bridge.h"

#include <map>

namespace scurrabel {

/// The hosting page's functions, by their paths from its `window`. What the page calls waits for `deliver`, so it
/// never arrives in the middle of a frame.
class PageBridge : public ScriptBridge {
public:
    bool hasFunction(std::string_view name) override;
    nlohmann::json call(std::string_view name, const nlohmann::json& arguments) override;
    void addCallback(std::string_view name, const Owner& owner,
                     std::function<void(const nlohmann::json&)> callback) override;

    /// Like `call`; `then` runs once the function's promise has settled, or soon if it gives none.
    void callAndAwait(std::string_view name, const nlohmann::json& arguments, const Owner& owner,
                      std::function<void()> then);
    void deliver();

private:
    struct Callback {
        OwnerRef owner;
        std::function<void(const nlohmann::json&)> action;
    };

    std::map<std::string, Callback> _callbacks;
};

} // namespace scurrabel
