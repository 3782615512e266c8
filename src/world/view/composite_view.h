#pragma once

#include "world/view/component_view.h"

namespace scurrabel {

/// A view that owns an ordered list of child views, and destroys them with itself.
class CompositeView : public ComponentView {
public:
    using ComponentView::ComponentView;

    CompositeView* asComposite() final { return this; }
    /// Creates the composite on the stage and shows its children in it, neither created nor registered.
    virtual void createComposite();
    void destroy(bool removeFromStage = false) override;

    /// Only lists the child; null is ignored.
    void add(const ViewPtr& view) final;
    /// Destroys the child and takes it off the list.
    void remove(IViewObject& view, bool removeFromStage = false) final;
    /// The first child whose class name or id contains the text, or null.
    IViewObject* getChildByClassName(std::string_view part) const final;
    IViewObject* getChildById(std::string_view part) const final;
    /// A child that was destroyed by other means than `remove` stays listed.
    const std::vector<ViewPtr>& getAllChildren() const final { return _views; }

    AddElementsMode addElementsMode = AddElementsMode::Itself;
    /// Children that are added immediately go into the inner container, and not into their own layers.
    bool isOwnContainer = false;
    /// The update pass has given the composite its ordering sprites.
    bool isSorted = false;

protected:
    void destroyChildren();

private:
    std::vector<ViewPtr> _views;
};

} // namespace scurrabel
