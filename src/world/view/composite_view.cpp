/*
 * Keeps child views in order, finds them by part of a name and takes them down before their
 * parent. `add` only stores a child; it is shown later by `createComposite` or by code that walks
 * `getAllChildren`.
 */
#include "world/view/composite_view.h"

#include "runtime/text.h"

#include <algorithm>

namespace scurrabel {

namespace {

IViewObject* firstContaining(const std::vector<ViewPtr>& views, std::string IViewObject::*field,
                             std::string_view part) {
    // The first match in list order wins: "Icon" finds "IconFly" if that stands before "IconLock".
    // Empty fields are skipped, so an empty search text does not match an unnamed view.
    for (const ViewPtr& view : views)
        if (const std::string& text = (*view).*field; !text.empty() && contains(text, part))
            return view.get();
    return nullptr;
}

} // namespace

void CompositeView::createComposite() {
    create(true);
    for (const ViewPtr& view : _views) {
        // This is cleared before `addChild`, because a view that reaches the stage may create and
        // register itself.
        view->needRegister = false;
        container->addChild(share(view->display()));
    }
}

void CompositeView::destroy(bool removeFromStage) {
    destroyChildren();
    ComponentView::destroy(removeFromStage);
}

void CompositeView::destroyChildren() {
    // The list is emptied before any child is destroyed, so a child that calls `remove` meanwhile
    // finds nothing and cannot disturb the loop.
    for (const ViewPtr& view : std::exchange(_views, {}))
        view->destroy(true);
}

void CompositeView::add(const ViewPtr& view) {
    if (view)
        _views.push_back(view);
}

void CompositeView::remove(IViewObject& view, bool removeFromStage) {
    const auto found = std::find_if(_views.begin(), _views.end(), [&](const ViewPtr& v) { return v.get() == &view; });
    if (found == _views.end())
        return;
    // The list may hold the last reference, so this copy keeps the child alive from `erase` until
    // `destroy` has finished.
    const ViewPtr removed = *found;
    _views.erase(found);
    removed->destroy(removeFromStage);
}

IViewObject* CompositeView::getChildByClassName(std::string_view part) const {
    return firstContaining(_views, &IViewObject::className, part);
}

IViewObject* CompositeView::getChildById(std::string_view part) const {
    return firstContaining(_views, &IViewObject::id, part);
}

} // namespace scurrabel
