/*
 * Batches textured and plain quads into draw calls. Corners collect in one vertex list, which goes
 * to the host when the texture or the clip changes and when the frame ends. A frame begins with
 * beginFrame, which resets the clip, so the caller sets its own clip before drawing.
 */
#include "display/painter.h"

#include <algorithm>

namespace scurrabel {
namespace {

Pixel tintOf(Color color, double opacity) {
    return Pixel::of(color, static_cast<std::uint8_t>(roundHalfUp(std::clamp(opacity, 0.0, 1.0) * 255)));
}

} // namespace

void Painter::beginFrame(Color background) {
    _drawCalls = 0;
    _clip = {};
    _graphics.beginFrame(background);
}

void Painter::setClip(const Rect& area) {
    if (area == _clip)
        return;
    // The quads gathered so far were tested against the old clip and must be drawn under it, so
    // they leave before the host hears of the new one.
    flush();
    _clip = area;
    _graphics.clip(area);
}

void Painter::draw(const Texture& texture, const Matrix& toOutput, Color tint, double opacity) {
    add(texture.base(), texture.drawnArea(), texture.uv(), toOutput, tintOf(tint, opacity));
}

void Painter::fill(const Rect& area, const Matrix& toOutput, Color color, double opacity) {
    add(nullptr, area, {}, toOutput, tintOf(color, opacity));
}

void Painter::add(GpuTexture* texture, const Rect& area, const Rect& uv, const Matrix& toOutput, Pixel tint) {
    if (!toOutput.apply(area).intersects(_clip))
        return;
    // The flush hands over the old `_texture`, so it has to come before the assignment.
    if (texture != _texture)
        flush();
    _texture = texture;

    const auto corner = [&](double x, double y, double u, double v) {
        const Point at = toOutput.apply(Point{x, y});
        _vertices.push_back(
            {static_cast<float>(at.x), static_cast<float>(at.y), tint, static_cast<float>(u), static_cast<float>(v)});
    };
    corner(area.x, area.y, uv.x, uv.y);
    corner(area.right(), area.y, uv.right(), uv.y);
    corner(area.right(), area.bottom(), uv.right(), uv.bottom());
    corner(area.x, area.bottom(), uv.x, uv.bottom());
}

void Painter::flush() {
    if (_vertices.empty())
        return;
    _graphics.drawQuads(_texture, _vertices);
    _vertices.clear();
    ++_drawCalls;
}

} // namespace scurrabel
