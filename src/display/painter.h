#pragma once

#include "display/texture.h"

namespace scurrabel {

/// Gathers quads and hands each run of them that shares a texture to the host as one draw call.
class Painter {
public:
    explicit Painter(Graphics& graphics) : _graphics(graphics) {}

    void beginFrame(Color background);
    void endFrame() { flush(); }
    /// Of the frame so far, or of the last one.
    int drawCalls() const { return _drawCalls; }

    /// In output pixels; quads outside it are dropped.
    const Rect& clip() const { return _clip; }
    void setClip(const Rect& area);

    /// Draws the texture with its frame's top left corner at the origin.
    void draw(const Texture& texture, const Matrix& toOutput, Color tint, double opacity);
    void fill(const Rect& area, const Matrix& toOutput, Color color, double opacity);

    /// Output pixels to one unit of the stage that is being drawn, which is how finely its text is rendered.
    double pixelScale = 1;

private:
    void add(GpuTexture* texture, const Rect& area, const Rect& uv, const Matrix& toOutput, Pixel tint);
    void flush();

    Graphics& _graphics;
    std::vector<Vertex> _vertices;
    GpuTexture* _texture = nullptr;
    Rect _clip;
    int _drawCalls = 0;
};

} // namespace scurrabel
