/*
 * Keeps the tree of display objects. A sprite shares in the ownership of its children, while each
 * child holds only a plain pointer back, so the list and the pointer must change together. Joining
 * or leaving a stage is broadcast through the moved subtree. Bounds, hit tests and painting
 * descend through the children, applying each one's transform on the way.
 */
#include "display/sprite.h"

#include "display/painter.h"

#include <algorithm>
#include <stdexcept>

namespace scurrabel {

void broadcast(DisplayObject& tree, Event& event) {
    // The list is complete before the first dispatch and holds a share in each listener, so a
    // listener may rearrange the tree or drop objects meanwhile.
    std::vector<std::shared_ptr<DisplayObject>> listeners;
    tree.collectListeners(event.type, listeners);
    for (const auto& listener : listeners)
        listener->dispatchEvent(event);
}

Sprite::~Sprite() {
    // A child that is shared elsewhere outlives the sprite and must not point back to it.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

DisplayObject* Sprite::getChildByName(std::string_view childName) const {
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&](const auto& child) { return child->name == childName; });
    return found == _children.end() ? nullptr : found->get();
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Sprite::setChildIndex(const DisplayObject& child, int index) {
    const int oldIndex = getChildIndex(child);
    if (oldIndex < 0)
        return;
    const auto from = _children.begin() + oldIndex;
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    // Rotating shifts only the children in between. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

bool Sprite::contains(const DisplayObject& object) const {
    for (const DisplayObject* link = &object; link; link = link->_parent)
        if (link == this)
            return true;
    return false;
}

void Sprite::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    // Walks from this sprite up to the root; meeting the child there would close the tree into a
    // loop.
    for (const DisplayObject* link = this; link; link = link->_parent)
        if (link == child.get())
            throw std::invalid_argument("A display object cannot be put inside itself");
    // Reordering within the same parent sends no stage events.
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }

    // `child` may be the very pointer that the former parent is about to drop.
    const std::shared_ptr<DisplayObject> added(child, child.get());
    if (added->_parent)
        added->_parent->removeChild(*added);
    // The index is clamped only now, because listeners to the removal may have changed this
    // sprite's children.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), added);
    added->_parent = this;
    if (stage()) {
        Event event(Event::ADDED_TO_STAGE);
        broadcast(*added, event);
    }
}

void Sprite::removeChild(DisplayObject& child, bool dispose) {
    if (child._parent != this)
        return;
    // Listeners may drop the last other share of the child or of this sprite, so both are held
    // until the end. Locking the weak pointer yields null instead of throwing when no shared
    // pointer owns the sprite.
    const auto hold = share(child);
    const auto holdSelf = weak_from_this().lock();
    // Announced before the child is detached, so listeners still find it in its place on the
    // stage.
    if (stage()) {
        Event event(Event::REMOVED_FROM_STAGE);
        broadcast(child, event);
    }
    // A listener may already have taken the child out, and then there is no index to erase.
    if (child._parent == this) {
        _children.erase(_children.begin() + getChildIndex(child));
        child._parent = nullptr;
    }
    if (dispose)
        child.dispose();
}

void Sprite::removeChildren(bool dispose) {
    while (!_children.empty())
        removeChild(*_children.back(), dispose);
}

void Sprite::dispose() {
    DisplayObject::dispose();
    // A copy, because a child may leave when it is disposed.
    for (const auto& child : std::vector(_children))
        child->dispose();
}

Rect Sprite::boundsThrough(const Matrix& matrix) const {
    if (_children.empty())
        return matrix.apply(Rect{});
    // Starting from the first child, not from an empty rectangle, keeps the sprite's origin out of
    // the bounds.
    Rect bounds = _children.front()->boundsThrough(matrix * _children.front()->transform());
    for (auto child = _children.begin() + 1; child != _children.end(); ++child)
        bounds = bounds.united((*child)->boundsThrough(matrix * (*child)->transform()));
    return bounds;
}

DisplayObject* Sprite::hitTest(Point local, bool forTouch) {
    // Visibility and touchability count only for touches, but the clip rectangle limits both kinds
    // of test.
    if ((forTouch && !(visible && touchable)) || (clipRect && !clipRect->contains(local)))
        return nullptr;
    // Goes from the top child down, the reverse of the painting order, so that the object seen in
    // front is hit first.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest((*child)->transform().inverted().apply(local), forTouch))
            return hit;
    return nullptr;
}

void Sprite::paint(Painter& painter, const Matrix& toOutput, double opacity) {
    // The clip is narrowed within the one outside and put back at the end, so siblings painted
    // later are not cut by it.
    const Rect outerClip = painter.clip();
    if (clipRect)
        painter.setClip(outerClip.intersection(toOutput.apply(*clipRect)));
    for (const auto& child : _children)
        if (child->visible && child->alpha > 0)
            child->paint(painter, toOutput * child->transform(), opacity * std::min(child->alpha, 1.0));
    painter.setClip(outerClip);
}

void Sprite::collectListeners(std::string_view type, std::vector<std::shared_ptr<DisplayObject>>& found) {
    DisplayObject::collectListeners(type, found);
    for (const auto& child : _children)
        child->collectListeners(type, found);
}

} // namespace scurrabel
