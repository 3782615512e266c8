#include "framework/extensions/service_tools.h"

namespace scurrabel {

std::optional<std::string> errorOf(const std::function<void()>& calls) {
    try {
        calls();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool guarded(std::string_view label, const std::function<void()>& calls) {
    const auto error = errorOf(calls);
    if (error)
        trace(label, *error);
    return !error;
}

void awaitOutcome(EventDispatcher& source, const Owner& owner, std::initializer_list<Outcome> outcomes,
                  const std::function<void(bool, const Event&)>& handler) {
    const auto listeners = std::make_shared<std::vector<ListenerId>>();
    for (const Outcome outcome : outcomes)
        listeners->push_back(
            source.addEventListener(outcome.event, owner, [&source, listeners, outcome, handler](const Event& event) {
                for (const ListenerId listener : *listeners)
                    source.removeEventListener(listener);
                handler(outcome.success, event);
            }));
}

std::string_view masked(std::string_view secret) {
    return secret.empty() ? "" : "***";
}

} // namespace scurrabel
