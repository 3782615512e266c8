/*
 * Paints the quad as a single untextured fill through the painter.
 */
#include "display/quad.h"

#include "display/painter.h"

namespace scurrabel {

void Quad::paint(Painter& painter, const Matrix& toOutput, double opacity) {
    painter.fill(_area, toOutput, color, opacity);
}

} // namespace scurrabel
