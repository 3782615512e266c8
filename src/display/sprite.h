#pragma once

#include "display/display_object.h"

#include <optional>

namespace scurrabel {

/// A display object that holds others, drawn in order from the bottom.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject& getChildAt(int index) const { return *_children.at(index); }
    DisplayObject* getChildByName(std::string_view childName) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;
    /// An index beyond either end stands for that end.
    void setChildIndex(const DisplayObject& child, int index);
    /// Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// Puts the child on top, taking it from its former parent, and gives it back.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    /// A child that reaches a stage hears `Event::ADDED_TO_STAGE` inside this call, and so do all below it.
    void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);

    /// Disposes the children too; they stay in place.
    void dispose() override;
    /// Without children, the bounds are the sprite's origin.
    Rect boundsThrough(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local, bool forTouch = false) override;
    void paint(Painter& painter, const Matrix& toOutput, double opacity) override;
    void collectListeners(std::string_view type, std::vector<std::shared_ptr<DisplayObject>>& found) override;

    /// When set, only what lies within this rectangle of the sprite's own coordinates is drawn.
    std::optional<Rect> clipRect;

private:
    std::vector<std::shared_ptr<DisplayObject>> _children;
};

/// Hands the event to each object of the tree that listens to it when the broadcast begins.
void broadcast(DisplayObject& tree, Event& event);

} // namespace scurrabel
