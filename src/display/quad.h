/*
 * A display object that fills a rectangle starting at its own origin. The size is fixed at
 * construction, while the colour is read at each painting.
 */
#pragma once

#include "display/display_object.h"
#include "runtime/bitmap.h"

namespace scurrabel {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF) : color(color), _area{0, 0, width, height} {}

    Rect boundsThrough(const Matrix& matrix) const override { return matrix.apply(_area); }
    void paint(Painter& painter, const Matrix& toOutput, double opacity) override;

    Color color;

private:
    Rect _area;
};

} // namespace scurrabel
