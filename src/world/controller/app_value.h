#pragma once

namespace scurrabel {

class Notification;

/// A receiver of the world bus: a view, a model or a controller.
class IAppValue {
public:
    virtual ~IAppValue() = default;
    virtual void handleNotification(const Notification&) {}
};

class IModel : public IAppValue {};
class IController : public IAppValue {};

} // namespace scurrabel
