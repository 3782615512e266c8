/*
 * Supplies the behaviour that views share unless they override it. Of the notifications only the
 * tick is handled here, by passing its delta to `tickTimer`. The child operations throw, so a
 * caller must first know that it holds a composite.
 */
#include "world/view/component_view.h"

#include "runtime/text.h"
#include "world/controller/notification.h"

#include <stdexcept>

namespace scurrabel {

namespace {

// Being `[[noreturn]]`, it lets the getters below end without returning a value.
[[noreturn]] void refuse(std::string_view operation) {
    throw std::logic_error(concat(operation, " operation not supported"));
}

} // namespace

ComponentView::ComponentView(ViewSetup setup)
    : aModel(std::move(setup.model)), aController(std::move(setup.controller)) {
    className = setup.className;
}

void ComponentView::handleNotification(const Notification& notification) {
    if (notification.getName() == NotificationsConsts::TICK_TIMER)
        tickTimer(std::get<double>(notification.getBody()));
}

void ComponentView::destroy(bool removeFromStage) {
    // The model and controller go before the base `destroy` runs, so an override that needs them
    // must use them before it calls this one.
    aModel.reset();
    aController.reset();
    AbstractGameObject::destroy(removeFromStage);
}

void ComponentView::add(const ViewPtr&) {
    refuse("add");
}

void ComponentView::remove(IViewObject&, bool) {
    refuse("remove");
}

IViewObject* ComponentView::getChildByClassName(std::string_view) const {
    refuse("getChildByClassName");
}

IViewObject* ComponentView::getChildById(std::string_view) const {
    refuse("getChildById");
}

const std::vector<ViewPtr>& ComponentView::getAllChildren() const {
    refuse("getAllChildren");
}

} // namespace scurrabel
