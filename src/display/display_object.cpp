/*
 * Places an object in its tree by following parent links: transforms are composed from the object
 * upwards, and its size and hit area come from `boundsThrough`.
 */
#include "display/display_object.h"

#include "display/sprite.h"

namespace scurrabel {

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->_parent)
        top = top->_parent;
    return top->asStage();
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent)
        _parent->removeChild(*this, dispose);
    else if (dispose)
        this->dispose();
}

void DisplayObject::dispose() {
    removeEventListeners();
    retire();
}

Matrix DisplayObject::transform() const {
    Matrix matrix = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0)
        matrix = Matrix::rotation(rotation) * matrix;
    // Shifts the matrix so that the pivot lands on (x, y). With a scale of 2, a pivotX of 10 and
    // an x of 100, tx is 80, and the pivot maps to 80 + 20 = 100.
    matrix.tx = x - (matrix.a * pivotX + matrix.c * pivotY);
    matrix.ty = y - (matrix.b * pivotX + matrix.d * pivotY);
    return matrix;
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix matrix;
    const DisplayObject* reached = this;
    for (; reached && reached != space; reached = reached->_parent)
        matrix = reached->transform() * matrix;
    // When `space` is not an ancestor, the loop ends at the top, and the way down to `space` is
    // the inverse of its own way up. Both objects must share a tree for this to hold.
    return reached == space ? matrix : space->transformTo(nullptr).inverted() * matrix;
}

void DisplayObject::setWidth(double width) {
    // Measures at a scale of 1 first; an object without width keeps that scale.
    scaleX = 1;
    if (const double unscaled = this->width(); unscaled != 0)
        scaleX = width / unscaled;
}

void DisplayObject::setHeight(double height) {
    scaleY = 1;
    if (const double unscaled = this->height(); unscaled != 0)
        scaleY = height / unscaled;
}

DisplayObject* DisplayObject::hitTest(Point local, bool forTouch) {
    if (forTouch && !(visible && touchable))
        return nullptr;
    return boundsThrough({}).contains(local) ? this : nullptr;
}

void DisplayObject::collectListeners(std::string_view type, std::vector<std::shared_ptr<DisplayObject>>& found) {
    if (hasEventListener(type))
        found.push_back(share(*this));
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return _parent;
}

} // namespace scurrabel
