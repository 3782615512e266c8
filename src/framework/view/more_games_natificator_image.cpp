/*
 * Draws the number of notifications into a badge and places it on its target. The constructor
 * subscribes to two events of the games list, and each leads to redraw(), which renews the
 * picture, the pivot, the place and the visibility together.
 */
#include "framework/view/more_games_natificator_image.h"

#include "display/text_picture.h"
#include "framework/addons.h"
#include "framework/depositary/atlas_depositary.h"
#include "framework/depositary/symbols.h"
#include "framework/extensions/more_games_module.h"
#include "framework/trace_module.h"

namespace scurrabel {
namespace {

Bitmap badgePicture(unsigned count) {
    const SymbolInstance badge = addons().depositary().getDisplayObjectByName("AssetNotification").value();
    // The symbol's own text field sets the font size, the colour and the box of the number.
    // value() throws if the symbol or this child is absent.
    const SymbolInstance field = badge.childByName("txt").value();
    const TextStyle style{.fontSize = field.text.fontSize, .color = field.text.color, .autoScale = true};
    const TextPicture number = renderText(toText(count), {field.width(), field.height()}, style, 1);
    Bitmap picture = rasterise(badge);
    // The rendered text has its own offset within the box, which is added to the field's: 20 and 3
    // give 23.
    picture.draw(number.bitmap, Matrix::translation(field.x + number.origin.x, field.y + number.origin.y));
    return picture;
}

} // namespace

ZelkinMoreGamesNatificatorImage::ZelkinMoreGamesNatificatorImage(DisplayObject& target, double dx, double dy)
    : Image(Texture::fromBitmap(Bitmap(1, 1))), _target(&target), _dx(dx), _dy(dy) {
    // Lets touches through to whatever the badge covers.
    touchable = false;
    using Events = ZelkinGameFrameworkAddonsEvents;
    for (const std::string_view change : {Events::NOTIFICATION, Events::MODULE_MOREGAMES_INITIALIZED})
        ZelkinMoreGamesModule::instance().addEventListener(change, *this, [this] { redraw(); });
    // The list may have been initialized earlier, and then no event would bring the first number.
    redraw();
}

void ZelkinMoreGamesNatificatorImage::removeFromParent(bool dispose) {
    // The module is a singleton that does not belong to the badge, so its listeners have to be
    // taken back here.
    ZelkinMoreGamesModule::instance().removeEventListeners(*this);
    Image::removeFromParent(dispose);
}

void ZelkinMoreGamesNatificatorImage::redraw() {
    const auto& list = ZelkinMoreGamesModule::instance();
    if (!list.initialized())
        return;
    const unsigned count = list.amount_notifications();
    logSystem("N", count);
    setTexture(Texture::fromBitmap(badgePicture(count)));
    pivotX = texture()->width() / 2;
    pivotY = texture()->height() / 2;
    // With the default shares a target of 100 by 40 at 10, 20 puts the centre at 110, 20, its top
    // right corner. The place is worked out only here, so the badge does not follow a target that
    // moves between redraws.
    if (_target)
        moveTo(_target->position() + Point{_target->width() * _dx, _target->height() * _dy});
    visible = count > 0;
}

} // namespace scurrabel
