#pragma once

#include "runtime/graphics.h"

namespace scurrabel {

/// Draws in software, and decodes no picture until a frame is really drawn.
class OffscreenGraphics : public Graphics {
public:
    OffscreenGraphics();
    ~OffscreenGraphics() override;

    bool available() const override { return contextAvailable; }
    std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override;
    void beginFrame(Color background) override;
    void clip(const Rect& area) override;
    void drawQuads(GpuTexture* texture, std::span<const Vertex> vertices) override;
    std::optional<Bitmap> decodeImage(std::string bytes) override;
    Bitmap rasteriseSvg(std::string_view svg, int width, int height) override;

    /// The picture that `draw` makes through this object.
    Bitmap capture(ImageSize size, const std::function<void()>& draw);
    /// Hands what `draw` draws through this object on to another, with the textures that it needs.
    void drawInto(std::shared_ptr<Graphics> target, const std::function<void()>& draw);

    /// What the textures that are alive would take on a GPU, at four bytes a texel, whether drawn yet or not.
    double textureBytes() const { return *_textureBytes; }

    /// For tests of what follows when the GPU refuses: the context, and so many of the next textures.
    bool contextAvailable = true;
    int texturesToRefuse = 0;

private:
    struct Canvas;
    std::shared_ptr<Canvas> _canvas;
    std::shared_ptr<double> _textureBytes = std::make_shared<double>(0);
    std::shared_ptr<Graphics> _target;
};

} // namespace scurrabel
