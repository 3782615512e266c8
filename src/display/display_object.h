#pragma once

#include "runtime/event_dispatcher.h"
#include "runtime/geometry.h"

#include <string>

namespace scurrabel {

class Painter;
class Sprite;
class Stage;

/// Anything on a display list. It is made with `make`, and held by its parent and by any dispatch that it runs.
class DisplayObject : public EventDispatcher {
public:
    std::string name;
    /// Where the pivot lies in the parent.
    double x = 0, y = 0;
    /// The point, in the object's own coordinates, about which it scales and turns.
    double pivotX = 0, pivotY = 0;
    double scaleX = 1, scaleY = 1;
    /// Radians, clockwise on screen.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    bool useHandCursor = false;

    Point position() const { return {x, y}; }
    void moveTo(Point point) {
        x = point.x;
        y = point.y;
    }

    Sprite* parent() const { return _parent; }
    /// Null while the object is on no display list.
    Stage* stage() const;
    /// When the parent was its last owner, the object is gone on return: hold a `share` of it to go on using it.
    virtual void removeFromParent(bool dispose = false);

    /// Ends the object's part in the game: its listeners go, and so does everything that runs in its name. It keeps
    /// its place and size, stays safe to read, and may be disposed again.
    virtual void dispose();
    bool disposed() const { return retired(); }

    /// From the object's own coordinates to its parent's.
    Matrix transform() const;
    /// From the object's own coordinates to those of `space`; null stands for the top of the object's own tree.
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point point) const { return transformTo(nullptr).apply(point); }
    Point globalToLocal(Point point) const { return transformTo(nullptr).inverted().apply(point); }

    /// The smallest upright rectangle around the object in its parent's coordinates, invisible children included.
    Rect bounds() const { return boundsThrough(transform()); }
    /// The same in the coordinates of `space`, which may be the object itself.
    Rect getBounds(const DisplayObject* space) const { return boundsThrough(transformTo(space)); }
    /// The bounds of the object's content after a map from its own coordinates.
    virtual Rect boundsThrough(const Matrix& matrix) const = 0;

    /// The size of `bounds`; setting it changes the scale.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    /// The topmost object at a point of this one's own coordinates, or null. For a touch, objects that are invisible
    /// or not touchable are passed over with all their children.
    virtual DisplayObject* hitTest(Point local, bool forTouch = false);

    /// Draws the content, given the map from its own coordinates to output pixels and its whole opacity.
    virtual void paint(Painter& painter, const Matrix& toOutput, double opacity) = 0;

    /// Appends the objects of this tree that listen to the type, parents first.
    virtual void collectListeners(std::string_view type, std::vector<std::shared_ptr<DisplayObject>>& found);

protected:
    EventDispatcher* bubbleParent() const override;

private:
    friend class Sprite;
    virtual Stage* asStage() const { return nullptr; }

    Sprite* _parent = nullptr;
};

} // namespace scurrabel
