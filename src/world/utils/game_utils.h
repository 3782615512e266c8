#pragma once

#include "display/sprite.h"

namespace scurrabel {

namespace GameUtils {

/// Both do nothing without a parent. The back is index 1, just above the bottom child.
void bringToFront(DisplayObject& target);
void bringToBack(DisplayObject& target);
/// Whether a child can take that index. A container without a parent offers index 0 only.
bool isChildIndexCorrect(const Sprite& container, int index);

/// The target or the nearest of its parents below the stage that is a `T`, or null.
template <class T>
T* getParentObjectByClass(DisplayObject& target) {
    for (DisplayObject* object = &target; object && object->parent(); object = object->parent())
        if (T* found = dynamic_cast<T*>(object))
            return found;
    return nullptr;
}

inline double getDistanceBetweenPoints(Point a, Point b) {
    return distance(a, b);
}

inline double getHorizontalDistanceBetweenPoints(Point a, Point b) {
    return std::abs(a.x - b.x);
}

inline bool isObjectsIsCrossingByPoints(Point a, Point b, double checkDist = 50) {
    return distance(a, b) <= checkDist;
}

/// Whether the boxes overlap; touching does not count. A box begins at its object's position less its pivot, but a
/// coordinate of `cornerA` or `cornerB` that is given (neither 0 nor unset) takes that place. The offset moves `a`.
bool hitTest(const DisplayObject& a, const DisplayObject& b, Point cornerA = {}, Point cornerB = {}, Point offset = {});

/// The size that the object would have without its rotation.
double getWidthAfterRot(const DisplayObject& object);
double getHeightAfterRot(const DisplayObject& object);

/// The direction from the first point to the second in radians; with `norm`, within [0, 2 pi).
double getAngle(double x1, double y1, double x2, double y2, bool norm = true);

/// An amount per frame that is written for 60 frames a second, as the amount per actual frame.
double getValueByFps(double value);
double getFpsRatioByMaxFps();

} // namespace GameUtils

} // namespace scurrabel
