#pragma once

#include "runtime/live_list.h"
#include "world/controller/notification.h"

namespace scurrabel {

/// The receivers of one kind, in the order of their registration and without duplicates.
template <class Receiver>
class FactoryMethodCreation {
public:
    void addNewObject(std::shared_ptr<Receiver> receiver) {
        if (!isElementRegistered(*receiver))
            _receivers.add(std::move(receiver));
    }
    void removeObject(const Receiver& receiver) { _receivers.remove(receiver); }
    void removeAllObjects() { _receivers.clear(); }
    bool isElementRegistered(const Receiver& receiver) const { return _receivers.contains(receiver); }

    /// Reaches those that register meanwhile too, and passes over those that are removed before their turn.
    void sendNotification(NotificationsConsts name, const NotificationBody& body) {
        for (const auto& receiver : _receivers.walk())
            receiver->handleNotification(Notification(name, body));
    }

protected:
    LiveList<std::shared_ptr<Receiver>> _receivers;
};

using FactoryModel = FactoryMethodCreation<IModel>;
using FactoryController = FactoryMethodCreation<IController>;

} // namespace scurrabel
