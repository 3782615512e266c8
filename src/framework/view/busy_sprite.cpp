/*
 * Covers a stage with a half-transparent shade and a spinner that turns by ten degrees a frame.
 * create() picks the target and returns an overlay even if nothing could be built, so its caller
 * needs no null check. build() fills the overlay and attaches it, and dispose() detaches it again.
 */
#include "framework/view/busy_sprite.h"

#include "display/glimmet.h"
#include "display/image.h"
#include "display/quad.h"
#include "framework/addons.h"
#include "framework/depositary/atlas_depositary.h"
#include "runtime/tweens.h"

namespace scurrabel {
namespace {

constexpr std::string_view spinnerClass = "AssetPreloader";
constexpr double turnPerFrame = toRadians(10);
constexpr double shadeAlpha = 0.5;
constexpr double spinnerAlpha = 0.9;

void fadeIn(DisplayObject& object, double alpha) {
    // The tween runs from the present value, so the object has to start invisible.
    object.alpha = 0;
    tweens().add(object, {{&object.alpha, alpha}}, {.time = 10, .delay = 5});
}

// Rounds down to whole coordinates: a picture of 45 by 31 gives 22, 15.
Point wholeCentre(const DisplayObject& object) {
    return {std::floor(object.width() / 2), std::floor(object.height() / 2)};
}

} // namespace

std::shared_ptr<ZelkinBusySprite> ZelkinBusySprite::create(Sprite* target) {
    auto overlay = make<ZelkinBusySprite>();
    if (!target && addons().glimmet())
        target = &addons().glimmet()->stage();
    try {
        if (target)
            overlay->build(*target);
    } catch (const std::runtime_error&) {
        // A service works just as well without its overlay.
    }
    return overlay;
}

void ZelkinBusySprite::build(Sprite& target) {
    const Textures pictures = addons().depositary().getTexturesByDisplayObject(spinnerClass);
    if (pictures.empty())
        return;
    const auto shade = addChild(make<Quad>(addons().resolution.width, addons().resolution.height, 0x000000));
    const auto spinner = addChild(make<Image>(pictures.front()));
    const Point pivot = wholeCentre(*spinner);
    spinner->pivotX = pivot.x;
    spinner->pivotY = pivot.y;
    // The pivot is the point that moveTo() places and the rotation turns about, so the spinner
    // turns on the spot in the middle of the shade.
    spinner->moveTo(wholeCentre(*shade));
    target.addChild(share(*this));

    fadeIn(*shade, shadeAlpha);
    fadeIn(*spinner, spinnerAlpha);
    // Registered in the spinner's name, because the lambda holds only a bare reference to it.
    addEventListener(Event::ENTER_FRAME, *spinner, [&image = *spinner] { image.rotation += turnPerFrame; });
}

void ZelkinBusySprite::dispose() {
    // Leaving the parent may drop the last other reference, and this one keeps the object alive
    // until the method ends.
    const auto hold = share(*this);
    removeFromParent();
    Sprite::dispose();
}

} // namespace scurrabel
