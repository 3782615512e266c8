/*
 * Passes each notification to the views, then the models, then the controllers, and empties the
 * registries in the same order.
 */
#pragma once

#include "world/view/factories/factory_view.h"

namespace scurrabel {

/// The three registries of one level's bus.
struct FactoryCenter {
    void sendNotification(NotificationsConsts name, const NotificationBody& body) {
        views.sendNotification(name, body);
        models.sendNotification(name, body);
        controllers.sendNotification(name, body);
    }

    void removeAllObjects(bool destroyFactories = false) {
        views.removeAllObjects();
        models.removeAllObjects();
        controllers.removeAllObjects();
        // `removeAllObjects` spares the world root among the views, so this further step is what
        // releases it.
        if (destroyFactories)
            views.destroy();
    }

    FactoryView views;
    FactoryModel models;
    FactoryController controllers;
};

} // namespace scurrabel
