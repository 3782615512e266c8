/*
 * Turns a vector symbol into display objects. Building walks the symbol's instances from the
 * bottom, putting the shapes between them into images and making a child for each instance shown;
 * nested clips repeat this in their own sprites. Textures are made at the output's density while
 * measuring in the symbol's units. Changing the frame throws all the children away and builds
 * again.
 */
#include "display/symbol_sprite.h"

#include "display/button.h"
#include "display/painter.h"

#include <algorithm>

namespace scurrabel {
namespace {

/// The current frame as a texture that measures as `frame`, a rectangle of the instance's coordinates.
TexturePtr textureOf(const SymbolInstance& instance, const Rect& frame, double density) {
    const Matrix scaling = Matrix::scaling(density, density);
    const Rect drawn = scaling.apply(instance.drawnBounds());
    // The picture grows outwards to whole texels. At density 2, shapes from 1.3 to 10.2 cover 2.6
    // to 20.4, so the texture runs from 2 to 21 and is 19 wide. The minimum of 1 guards against an
    // empty picture.
    const Point corner{std::floor(drawn.x), std::floor(drawn.y)};
    const int width = std::max(1, static_cast<int>(std::ceil(drawn.right()) - corner.x));
    const int height = std::max(1, static_cast<int>(std::ceil(drawn.bottom()) - corner.y));
    const Matrix toTexels = Matrix::translation(-corner.x, -corner.y) * scaling;
    // The lambda captures by value and so has its own copy of the instance; buttonOf can change
    // the state of its instance without altering a picture that is yet to be drawn.
    const Bitmap picture = Bitmap::deferred(width, height, [=] {
        Bitmap bitmap(width, height);
        instance.draw(bitmap, toTexels);
        bitmap.bleed();
        return bitmap;
    });
    return Texture::fromBitmap(picture)->region({0, 0, 1.0 * width, 1.0 * height}, toTexels.apply(frame), density);
}

/// A picture begins at its own origin, while a symbol's may lie anywhere.
void keepOrigin(DisplayObject& picture, const Rect& frame) {
    // With a frame that begins at -5, the pivot is 5, which brings the symbol's origin back to the
    // object's position.
    picture.pivotX = -frame.x;
    picture.pivotY = -frame.y;
}

std::shared_ptr<TextField> textFieldOf(const SymbolInstance& instance) {
    const SymbolText& text = instance.text;
    const Rect box = instance.bounds();
    return make<TextField>(box.width, box.height, text.text,
                           TextStyle{.fontName = text.fontName,
                                     .fontSize = text.fontSize,
                                     .color = text.color,
                                     .hAlign = toAlign(text.align),
                                     .autoScale = true,
                                     .filters = text.filters});
}

} // namespace

std::shared_ptr<Button> buttonOf(SymbolInstance instance, double density) {
    instance.setState(SymbolInstance::State::Up);
    // The frame of the up state measures both textures, so the button neither shifts nor changes
    // its size when pressed.
    const Rect frame = instance.bounds();
    const TexturePtr up = textureOf(instance, frame, density);
    instance.setState(SymbolInstance::State::Down);
    auto button = make<Button>(up, "", textureOf(instance, frame, density));
    keepOrigin(*button, frame);
    return button;
}

SymbolSprite::SymbolSprite(SymbolInstance symbol, double density) : _symbol(std::move(symbol)), _density(density) {
    build();
}

void SymbolSprite::gotoFrame(int frame) {
    // The symbol must be on the new frame before build reads its shapes and instances.
    _symbol.gotoFrame(frame);
    removeChildren(true);
    build();
}

void SymbolSprite::paint(Painter& painter, const Matrix& toOutput, double opacity) {
    // The window belongs to the parent: it stays where it is when this sprite moves behind it.
    const Rect outerClip = painter.clip();
    // `toOutput` already contains this sprite's transform; the inverse takes it out again and
    // leaves the parent's coordinates.
    if (_symbol.window)
        painter.setClip(outerClip.intersection((toOutput * transform().inverted()).apply(*_symbol.window)));
    Sprite::paint(painter, toOutput, opacity);
    painter.setClip(outerClip);
}

void SymbolSprite::build() {
    _bounds = _symbol.bounds();
    const std::vector<SymbolInstance> instances = _symbol.children();
    const auto isShown = [](const SymbolInstance& instance) { return instance.name != "hint"; };
    // Makes one pass more than there are instances: with two, the passes 0 and 1 add the shapes
    // below each, and pass 2 those above the last. An instance named "hint" gets no child but
    // still divides the shapes.
    for (std::size_t index = 0; index <= instances.size(); ++index) {
        addShapes(_symbol.shapesBelow(index));
        if (index < instances.size() && isShown(instances[index]))
            addInstance(instances[index]);
    }
    // The shapes are already cut in their textures.
    clipRect = std::any_of(instances.begin(), instances.end(), isShown) ? _symbol.cut() : std::nullopt;
}

void SymbolSprite::addShapes(const SymbolInstance& shapes) {
    // Shapes that draw nothing get no image and no texture.
    if (const Rect drawn = shapes.drawnBounds(); !drawn.empty())
        keepOrigin(*addChild(make<Image>(textureOf(shapes, drawn, _density))), drawn);
}

void SymbolSprite::addInstance(const SymbolInstance& instance) {
    // An enlarged instance needs finer textures: density 2 with scales 3 and -1.5 gives 6. The
    // larger size counts, a mirroring sign does not, and a scale of zero leaves the density as it
    // was.
    const double scale = std::max(std::abs(instance.scaleX), std::abs(instance.scaleY));
    const double density = _density * (scale > 0 ? scale : 1);
    std::shared_ptr<DisplayObject> child;
    switch (instance.kind) {
    case SymbolKind::Clip: child = make<SymbolSprite>(instance, density); break;
    case SymbolKind::Button: child = buttonOf(instance, density); break;
    case SymbolKind::TextField: child = textFieldOf(instance); break;
    }
    child->name = instance.name;
    child->moveTo({instance.x, instance.y});
    child->scaleX = instance.scaleX;
    child->scaleY = instance.scaleY;
    child->rotation = toRadians(instance.rotation);
    child->alpha = instance.alpha;
    addChild(child);
}

} // namespace scurrabel
