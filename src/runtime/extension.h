#pragma once

#include "runtime/event_dispatcher.h"

namespace scurrabel {

/// A service from outside the program that a host registers by name or leaves out: a device's native services, the
/// hosting page, the portal. Each interface derives from this and gives its name as `NAME`.
class Extension : public EventDispatcher {};

} // namespace scurrabel
