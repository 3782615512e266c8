/*
 * Builds the views of a gameplay layout, child by child. The child's names decide its kind, the
 * kind decides which maker runs, and the finished view then gets its id and position. Elements
 * need a class in `Imports` and frames from `ScreensManager`. Units also take a record from
 * `UnitsRepository`, which has to be filled beforehand, or they get defaults.
 */
#include "world/model/data/screens_repository.h"

#include "framework/depositary/depositary_manager.h"
#include "framework/framework.h"
#include "runtime/runtime.h"
#include "world/controller/element_controllers.h"
#include "world/controller/managers/screens_manager.h"
#include "world/model/data/repositories.h"
#include "world/utils/imports.h"
#include "world/view/ui/button_game.h"
#include "world/view/ui/text_field_game.h"

namespace scurrabel {

namespace {

using ScreensRepository::ChildKind;

constexpr double pressedButtonScale = 0.95;

ViewPtr makeTextField(const VirtualDisplayObject& node) {
    TextStyle style{.fontName = node.fontName(),
                    .fontSize = node.fontSize(),
                    .color = node.fontColor(),
                    .hAlign = toAlign(node.fontAlign()),
                    .autoScale = true};
    // Only the first of the node's filters is kept.
    if (const auto filters = node.fontFilters(); !filters.empty())
        style.filters = {filters.front()};
    // The size is cut to whole units, so a width of 120.7 becomes 120; a node without text gives
    // an empty field.
    auto field = make<TextFieldGame>(std::trunc(node.width()), std::trunc(node.height()), node.text().value_or(""),
                                     std::move(style));
    field->name = node.name();
    return field;
}

ViewPtr makeButton(const VirtualDisplayObject& node, const TexturePtr& picture) {
    auto button = make<ButtonGame>(picture);
    button->scaleWhenDown = pressedButtonScale;
    button->scaleX = node.scaleX();
    button->scaleY = node.scaleY();
    button->rotation = toRadians(node.rotation());
    button->name = node.name();
    return button;
}

// A class name containing "Unit" anywhere gets a unit record, and the same record goes to both the
// view's setup and its controller. Other names get no record and a plain controller.
ViewSetup setupFor(std::string_view viewName) {
    if (!contains(viewName, "Unit"))
        return {viewName, nullptr, make<LevelElementController>()};
    const auto record = make<UnitModel>(UnitsRepository::getInstance().getNewUnitsModelById(viewName));
    return {viewName, record, make<UnitController>(record)};
}

ViewPtr makeElement(const VirtualDisplayObject& node, Textures frames) {
    const Imports::Class* viewClass = Imports::get().findForLayout(node.className());
    if (!viewClass)
        return nullptr;
    // The setup takes the name registered in `Imports` rather than the layout's, so that is also
    // the id under which a unit's record is looked up.
    auto element = viewClass->factory(setupFor(viewClass->name));
    element->rotation = toRadians(node.rotation());
    element->content = make<MovieClip>(std::move(frames));
    return element;
}

ViewPtr makeView(const VirtualDisplayObject& node, ChildKind kind) {
    // Text fields are made before the frame lookup, since they need no pictures and the check for
    // empty frames would drop them.
    if (kind == ChildKind::TextField)
        return makeTextField(node);
    Textures frames = ScreensManager::getGameElementFrames(node.className());
    if (frames.empty())
        return nullptr;
    return kind == ChildKind::Button ? makeButton(node, frames.front()) : makeElement(node, std::move(frames));
}

} // namespace

// The first match wins, so the order matters. A child named "instance12" is skipped even if its
// class is a text field, and a text field named "buttonLabel" stays a text field.
ChildKind ScreensRepository::kindOfChild(std::string_view instanceName, std::string_view className) {
    if (contains(instanceName, "instance") || contains(className, plainClipClass))
        return ChildKind::Skipped;
    if (contains(className, textFieldClass))
        return ChildKind::TextField;
    return contains(instanceName, "button") ? ChildKind::Button : ChildKind::Element;
}

std::vector<ViewPtr> ScreensRepository::getRasteredObject(std::string_view className, std::size_t limit) {
    trace("Building layout", className);
    const auto layout = framework().depositary().getVirtualDisplayObjectByName(className);
    if (!layout)
        return {};

    std::vector<ViewPtr> views;
    for (const VirtualDisplayObject& node : layout->childrens()) {
        const ChildKind kind = kindOfChild(node.name(), node.className());
        if (kind == ChildKind::Skipped)
            continue;
        ViewPtr view = makeView(node, kind);
        if (!view) {
            trace("Warning.", className, "skips its child", node.name(), "for want of the class or the pictures of",
                  node.className());
            continue;
        }
        view->id = node.name();
        view->display().moveTo({node.x(), node.y()});
        views.push_back(std::move(view));
        // Children that were skipped do not count towards the limit: with a limit of 1, the result
        // is the first child that yields a view.
        if (views.size() == limit)
            break;
    }
    return views;
}

} // namespace scurrabel
