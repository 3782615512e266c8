/*
 * Carries calls between the program and the page's script, with arguments and results as JSON
 * text. Outgoing calls run at once and return their answer. Incoming ones wait in a queue on the
 * page's side until `deliver` takes them and runs the callback stored under their name.
 */
#include "host/web/page_bridge.h"

#include "host/web/page.h"
#include "runtime/parse.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace scurrabel {
namespace {

JsValue bridge() {
    return page()["bridge"];
}

// `manner` is the bridge function that makes the call. A null or undefined answer becomes empty
// text, which isn't valid JSON, so it ends in the same exception as a malformed one.
Json callPage(const char* manner, std::string_view name, const Json& arguments) {
    const auto answer = bytesOf(bridge().call<JsValue>(manner, std::string(name), writeJson(arguments)));
    Json result = parseJson(answer.value_or(""));
    if (result.is_discarded())
        throw std::runtime_error(concat("The page's function ", name, " failed"));
    return result;
}

} // namespace

bool PageBridge::hasFunction(std::string_view name) {
    return bridge().call<bool>("has", std::string(name));
}

Json PageBridge::call(std::string_view name, const Json& arguments) {
    return callPage("call", name, arguments);
}

// A second callback under the same name replaces the first.
void PageBridge::addCallback(std::string_view name, const Owner& owner, std::function<void(const Json&)> callback) {
    _callbacks[std::string(name)] = {&owner, std::move(callback)};
    bridge().call<void>("offer", std::string(name));
}

void PageBridge::callAndAwait(std::string_view name, const Json& arguments, const Owner& owner,
                              std::function<void()> then) {
    // If the call fails, it throws before `then` is stored. Storing it afterwards loses nothing,
    // since a settled promise is heard of only through `deliver`.
    callPage("callAndAwait", name, arguments);
    _callbacks[std::string(name)] = {&owner, [then = std::move(then)](const Json& /*arguments*/) { then(); }};
}

void PageBridge::deliver() {
    // Runs until the queue gives undefined, so messages that arrive during a callback are handled
    // in the same pass.
    for (JsValue message = bridge().call<JsValue>("take"); !message.isUndefined();
         message = bridge().call<JsValue>("take")) {
        // A copy, since a callback may replace itself.
        const Callback callback = _callbacks[message["name"].as<std::string>()];
        // Values that aren't a JSON array are dropped without running the callback.
        if (const Json arguments = parseJson(message["values"].as<std::string>()); arguments.is_array())
            callback.owner.run(callback.action, arguments);
    }
}

} // namespace scurrabel
