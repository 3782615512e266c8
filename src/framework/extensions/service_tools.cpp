/*
 * Turns exceptions from service calls into values, and waits for the first of several events.
 * `guarded` builds on `errorOf` and adds a log line; `awaitOutcome` shares one listener list
 * between its listeners and the function it returns.
 */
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

std::function<bool()> awaitOutcome(EventDispatcher& source, const Owner& owner, std::initializer_list<Outcome> outcomes,
                                   const std::function<void(bool, const Event&)>& handler) {
    // Empty once the waiting is over.
    const auto listeners = std::make_shared<std::vector<ListenerId>>();
    const auto stop = [&source, listeners] {
        for (const ListenerId listener : std::exchange(*listeners, {}))
            source.removeEventListener(listener);
    };
    for (const Outcome outcome : outcomes)
        listeners->push_back(
            source.addEventListener(outcome.event, owner, [stop, outcome, handler](const Event& event) {
                // Stopping first lets the handler start a new wait without this one hearing its
                // events.
                stop();
                handler(outcome.success, event);
            }));
    return [stop, listeners] {
        // Read before `stop` empties the list, or the answer would be false in every case.
        const bool waiting = !listeners->empty();
        stop();
        return waiting;
    };
}

std::string_view masked(std::string_view secret) {
    return secret.empty() ? "" : "***";
}

} // namespace scurrabel
