#pragma once

#include "runtime/runtime.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace scurrabel {

/// Hears whether something came about. It may be empty.
using OutcomeHandler = std::function<void(bool)>;

/// The service that a module holds. Throws when it has none, so that a guarded operation ends there.
template <class Service>
Service& require(Service* service) {
    if (!service)
        throw std::runtime_error(concat("There is no extension ", Service::NAME));
    return *service;
}

/// The service that the host registered; throws when it left that one out.
template <class Service>
Service& requireService() {
    return require(runtime().extension<Service>());
}

/// Runs calls into a service, and gives the text of the error that ended them, if one did.
std::optional<std::string> errorOf(const std::function<void()>& calls);
/// The same, writing an error as a plain line behind the label. Tells whether all went well.
bool guarded(std::string_view label, const std::function<void()>& calls);

/// Calls a handler that may be empty.
template <class Handler, class... Arguments>
void answer(const Handler& handler, const Arguments&... arguments) {
    if (handler)
        handler(arguments...);
}

struct Outcome {
    std::string_view event;
    bool success;
};

/// Hands the first of these events to the handler, and hears no more of them. Gives what stops the waiting, for a
/// request that failed before it could end in one of them; it tells whether the waiting was still on.
std::function<bool()> awaitOutcome(EventDispatcher& source, const Owner& owner, std::initializer_list<Outcome> outcomes,
                                   const std::function<void(bool success, const Event&)>& handler);

/// What the log shows in place of a token, an e-mail address or a registration id.
std::string_view masked(std::string_view secret);

} // namespace scurrabel
