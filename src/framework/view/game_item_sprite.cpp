/*
 * Builds a game's tile from a shadow, a button and a spinner, then swaps the button's plain
 * picture for one with the game's icon. The icon comes from the depositary or, failing that, from
 * a download, and both ways lead to drawIcon(). The spinner is also the sign that the tile still
 * waits, and the download and the delayed drawing run in its name. stopWaiting() therefore ends
 * the wait both on screen and behind it.
 */
#include "framework/view/game_item_sprite.h"

#include "display/button.h"
#include "framework/addons.h"
#include "framework/depositary/atlas_depositary.h"
#include "framework/depositary/symbols.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

constexpr double pressedScale = 0.95;
constexpr Point landscapePlace{4, 12};
constexpr double landscapeScale = 0.9;
constexpr double spinnerDrop = 5;
constexpr double spinnerStep = toRadians(10);
constexpr double iconSide = 140;
constexpr Point updateMarkPlace{4, 108};
constexpr int framesBeforeIcon = 2;
constexpr std::size_t longestIconFile = std::size_t{1} << 20;
constexpr int longestIconSide = 1024;

TexturePtr firstPicture(std::string_view symbol) {
    return addons().depositary().getTexturesByDisplayObject(symbol).at(0);
}

SymbolInstance symbol(std::string_view name) {
    return addons().depositary().getDisplayObjectByName(name).value();
}

/// A small file can declare a huge picture, so its size is looked at first.
std::optional<Bitmap> decodeIcon(std::string bytes) {
    const auto size = peekImageSize(bytes);
    // Each side is limited by itself: 1024 by 1024 passes, 1025 by 10 does not. An unknown size is
    // refused as well.
    if (!size || size->width > longestIconSide || size->height > longestIconSide)
        return std::nullopt;
    return runtime().host().graphics().decodeImage(std::move(bytes));
}

/// The frame symbol, with the icon in the place of its child "img".
Bitmap framed(const Bitmap& icon) {
    const SymbolInstance frame = symbol("AssetItemFoo");
    // Rounded up so that a fractional edge is not cut off: a width of 150.2 needs 151 pixels.
    Bitmap picture(static_cast<int>(std::ceil(frame.width())), static_cast<int>(std::ceil(frame.height())));
    const std::vector<SymbolInstance> children = frame.children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        const SymbolInstance& child = children[index];
        // Shapes and children take turns to keep the symbol's stacking order. The call after the
        // loop adds the shapes that lie above the last child.
        frame.shapesBelow(index).draw(picture, {});
        child.draw(picture, child.matrix());
        // The two factors are independent, so the icon always fills a square of 140 before the
        // child's own matrix applies. An icon of 280 by 70 is scaled by 0.5 across and by 2 down.
        if (child.name == "img")
            picture.draw(icon, child.matrix() * Matrix::scaling(iconSide / icon.width(), iconSide / icon.height()));
    }
    frame.shapesBelow(children.size()).draw(picture, {});
    return picture;
}

} // namespace

void ZelkinGameItemSprite::ini() {
    const auto shadow = addChild(make<Image>(firstPicture("AssetShadow")));
    _button = addChild(make<Button>(firstPicture("AssetItem")));
    _button->scaleWhenDown = pressedScale;
    _button->addEventListener(Event::TRIGGERED, *this, [this] {
        addons().trackEvent("moregames_click_" + _game.id);
        addons().getUrl(_game.url);
    });
    addSpinner({_button->width(), _button->height()});
    if (_landscape)
        for (DisplayObject* piece : std::initializer_list<DisplayObject*>{shadow.get(), _button.get()}) {
            piece->moveTo(landscapePlace);
            piece->scaleX = piece->scaleY = landscapeScale;
        }

    // Only what follows a name's last dot is looked up, with which an id could name any symbol at all.
    const std::string iconName = "Asset_" + _game.id;
    // An id of "a.b" makes "Asset_a.b", of which only "b" would be looked up. The two differ, so
    // the depositary is passed over and the icon is downloaded.
    const bool plainId = unqualified(iconName) == iconName;
    if (const auto icon = plainId ? addons().depositary().getBitmapDataByName(iconName) : std::nullopt) {
        logSystem(iconName, icon->width(), icon->height());
        drawIcon(*icon);
    } else {
        downloadIcon();
    }
}

void ZelkinGameItemSprite::addSpinner(Point tileSize) {
    _spinner = addChild(make<Image>(firstPicture("AssetPreloader")));
    // Taps have to reach the button that lies under the spinner.
    _spinner->touchable = false;
    _spinner->pivotX = std::floor(_spinner->width() / 2);
    _spinner->pivotY = std::floor(_spinner->height() / 2);
    // The pivot lands a little below the middle: a tile of 151 by 161 puts it at 75, 85.
    _spinner->moveTo({std::floor(tileSize.x / 2), std::floor(tileSize.y / 2) + spinnerDrop});
    _spinner->addEventListener(Event::ENTER_FRAME, *this, [this] { _spinner->rotation += spinnerStep; });
}

void ZelkinGameItemSprite::downloadIcon() {
    // Shared by a refused address, a failed download and an undecodable picture. In each case the
    // tile keeps its plain picture and stays usable.
    const auto fail = [this] {
        logSystem("handlerImageError");
        stopWaiting();
    };
    // The random query makes the address differ from call to call, so a cache that goes by the
    // address does not answer with an older picture.
    const std::string address = concat(_game.image, "?", runtime().random());
    logSystem("Load Image", address);
    if (!isWebAddress(address)) {
        fail();
        return;
    }
    runtime().load(*_spinner, {.address = address, .sizeLimit = longestIconFile}, [this, fail](UrlReply reply) {
        auto icon = reply.bytes ? decodeIcon(std::move(*reply.bytes)) : std::nullopt;
        if (!icon) {
            fail();
            return;
        }
        logSystem("handlerImageComplete");
        // The bitmap moves into the lambda, since the local one is gone by the time the delay has
        // passed.
        addons().delay(*_spinner, framesBeforeIcon, [this, loaded = std::move(*icon)] { drawIcon(loaded); });
    });
}

void ZelkinGameItemSprite::drawIcon(const Bitmap& icon) {
    logSystem("ini image", icon.width(), icon.height());
    Bitmap picture = framed(icon);
    // The marks are drawn into the picture itself, so they shrink with the button when it is
    // pressed.
    if (_update)
        symbol("AssetUpdateGameButton").draw(picture, Matrix::translation(updateMarkPlace.x, updateMarkPlace.y));
    if (!_game.active)
        symbol("AssetNew").draw(picture, {});
    picture.bleed();
    _button->setStates(Texture::fromBitmap(picture));
    // Comes last: the delayed call that owns the icon runs in the spinner's name, and the icon is
    // not used after this.
    stopWaiting();
}

void ZelkinGameItemSprite::stopWaiting() {
    // The field is emptied before the spinner goes, so a second call does nothing and
    // waitsForIcon() is already false during the removal.
    if (const auto spinner = std::exchange(_spinner, nullptr))
        spinner->removeFromParent(true);
}

void ZelkinGameItemSprite::removeFromParent(bool dispose) {
    logSystem("delete item");
    // The spinner and the button are disposed whatever the flag says. The flag decides only about
    // the tile itself.
    stopWaiting();
    if (const auto button = std::exchange(_button, nullptr))
        button->removeFromParent(true);
    Sprite::removeFromParent(dispose);
}

} // namespace scurrabel
