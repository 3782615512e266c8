#pragma once

#include "runtime/program.h"
#include "world/controller/notification.h"

namespace scurrabel {

class AppBasement;
struct FactoryCenter;

/// The entry to the bus of the level in play. Outside a level, sends and registrations do nothing.
class ApplicationFacade : public Owner {
public:
    static ApplicationFacade& getInstance() { return Program::singleton<ApplicationFacade>(); }

    /// Builds the level's bus and has the root start the game.
    void startup(AppBasement& appBasement);
    /// Ends the level and lets go of everything in it.
    void clearGame();
    /// The root of the level in play, or null.
    AppBasement* appBasement() const { return _appBasement.get(); }

    /// Delivers at once to the views, the models and the controllers, each in the order of their registration. With a
    /// delay in seconds the notification is parked instead, in place of any that was parked before.
    void sendNotification(NotificationsConsts name, const NotificationBody& body = {}, double delay = 0);

    /// With `addToStage` the view is shown in the container, or else in its layer. A registered view is left as it is.
    void registerObject(IViewObject& view, bool addToStage = false, Sprite* container = nullptr);
    void registerObject(std::shared_ptr<IModel> model);
    void registerObject(std::shared_ptr<IController> controller);
    /// Only shows the view: it hears nothing and joins no live list.
    void addObjectWithoutRegistration(IViewObject& view, Layer containerType = Layer::GamePlay1);

    /// A view stays registered unless it is removed from the stage too.
    void removeObject(IViewObject& view, bool removeFromStage = false);
    void removeObject(const IModel& model);
    void removeObject(const IController& controller);
    /// Both unregister the first view that matches, without calling its `destroy`.
    void removeViewObjectById(std::string_view id, bool removeFromStage = false);
    void removeViewObjectByClass(const ViewClass& viewClass, bool removeFromStage = false);
    /// Destroys every view but the root, and drops the models and the commands.
    void removeAllObjects();

    /// The world update of one tick.
    void updateRegisteredObjects(double delta);
    bool isObjectExistsOnStage(const IViewObject& view) const;
    void setElementState(bool enabled);

    /// True from the start of `clearGame` until the next level has its HUD.
    bool isChangingLevel = false;

private:
    friend class Program;
    ApplicationFacade() = default;

    struct Parked {
        NotificationsConsts name;
        NotificationBody body;
    };

    void deliverParked();

    std::shared_ptr<AppBasement> _appBasement;
    // Shared with the calls under way, because a receiver may end the level.
    std::shared_ptr<FactoryCenter> _factories;
    std::optional<Parked> _parked;
};

inline ApplicationFacade& appFacade() {
    return ApplicationFacade::getInstance();
}

} // namespace scurrabel
