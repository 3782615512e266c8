/*
 * Helpers for child order, box collisions, angles and frame rate scaling. They keep no state of
 * their own; the rate is read from the native stage at each call.
 */
#include "world/utils/game_utils.h"

#include "display/native_stage.h"

#include <algorithm>

namespace scurrabel {

namespace {

constexpr double maxFps = 60;

// Zero doubles as "not given", so a corner coordinate of exactly 0 cannot be requested.
double givenOr(double coordinate, double fallback) {
    return coordinate == 0 || std::isnan(coordinate) ? fallback : coordinate;
}

// The two coordinates fall back separately: a corner of (50, 0) sets the left edge but leaves the
// top to the object's position and pivot.
Rect hitBox(const DisplayObject& object, Point corner) {
    const Rect bounds = object.bounds();
    return {givenOr(corner.x, object.x - object.pivotX), givenOr(corner.y, object.y - object.pivotY), bounds.width,
            bounds.height};
}

// The matrix holds the scale alone, so neither rotation nor position affects the measured size.
Rect unrotatedBounds(const DisplayObject& object) {
    return object.boundsThrough(Matrix::scaling(object.scaleX, object.scaleY));
}

} // namespace

void GameUtils::bringToFront(DisplayObject& target) {
    if (Sprite* parent = target.parent())
        parent->setChildIndex(target, parent->numChildren() - 1);
}

void GameUtils::bringToBack(DisplayObject& target) {
    if (Sprite* parent = target.parent())
        parent->setChildIndex(target, 1);
}

bool GameUtils::isChildIndexCorrect(const Sprite& container, int index) {
    // With five children the highest index is 4; an empty container offers 0.
    return index <= (container.parent() ? std::max(container.numChildren() - 1, 0) : 0);
}

bool GameUtils::hitTest(const DisplayObject& a, const DisplayObject& b, Point cornerA, Point cornerB, Point offset) {
    Rect boxA = hitBox(a, cornerA);
    boxA.x += offset.x;
    boxA.y += offset.y;
    const Rect boxB = hitBox(b, cornerB);
    // Unlike `Rect::intersects`, this lets a box without area overlap another.
    return boxB.x < boxA.right() && boxB.right() > boxA.x && boxB.y < boxA.bottom() && boxB.bottom() > boxA.y;
}

double GameUtils::getWidthAfterRot(const DisplayObject& object) {
    return unrotatedBounds(object).width;
}

double GameUtils::getHeightAfterRot(const DisplayObject& object) {
    return unrotatedBounds(object).height;
}

double GameUtils::getAngle(double x1, double y1, double x2, double y2, bool norm) {
    const double angle = std::atan2(y2 - y1, x2 - x1);
    // atan2 yields -pi to pi, so a negative angle gets a full turn: straight towards smaller y is
    // -pi/2 and becomes 3 pi/2.
    return norm && angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

double GameUtils::getValueByFps(double value) {
    // The inverse of the ratio below: at 30 frames a second an amount of 5 becomes 10, and the
    // ratio is 0.5.
    return value * maxFps / nativeStage().frameRate;
}

double GameUtils::getFpsRatioByMaxFps() {
    return nativeStage().frameRate / maxFps;
}

} // namespace scurrabel
