/*
 * Covers the native stage with a scaled picture and a progress bar during loading, and fills the
 * strips outside the viewport with border art. Picture and border go separately through `obtain`,
 * which loads a path or takes a ready bitmap, and then `finishStep`, which draws and counts the
 * step. Drawing the picture also creates the bar and subscribes to the depositary's progress.
 * `clear` ends that subscription and removes both.
 */
#include "framework/preroll.h"

#include "display/image.h"
#include "display/native_stage.h"
#include "display/symbol_sprite.h"
#include "framework/depositary/depositary_manager.h"
#include "framework/depositary/symbols.h"
#include "framework/framework.h"
#include "runtime/runtime.h"
#include "runtime/tweens.h"

namespace scurrabel {
namespace {

constexpr std::string_view barClass = "AssetFirstPreroll";
constexpr std::string_view barFillName = "begun";
constexpr double barWidth = 724;
constexpr double barMargin = 10;
/// Where the bar's moving part stands when everything has loaded.
constexpr double barFillEnd = 4;

/// Shows a part of a scaled picture in an area of the screen; `shift` is the picture's corner within the area.
std::shared_ptr<Sprite> showThrough(const Rect& area, const TexturePtr& texture, double scale, Point shift) {
    const auto window = make<Sprite>();
    window->moveTo({area.x, area.y});
    // The rectangle is in the window's own coordinates, hence its corner at 0, 0.
    window->clipRect = Rect{0, 0, area.width, area.height};
    const auto image = window->addChild(make<Image>(texture));
    image->scaleX = image->scaleY = scale;
    image->moveTo(shift);
    return nativeStage().addChild(window);
}

} // namespace

void Preroll::show(const PrerollPicture& picture, const PrerollPicture& border) {
    obtain(picture, &Preroll::drawPicture);
    obtain(border, &Preroll::drawBorder);
}

void Preroll::obtain(const PrerollPicture& source, Draw draw) {
    const auto* path = std::get_if<std::string>(&source);
    if (!path) {
        // Null when the source holds neither a path nor a bitmap; the step is counted all the
        // same.
        finishStep(std::get_if<Bitmap>(&source), draw);
        return;
    }
    // Null content or content of another kind also arrives in `finishStep` as a null bitmap.
    Loaders::asyncLoadImage(
        *this, *path, [this, draw](const LoadedContent* content) { finishStep(std::get_if<Bitmap>(content), draw); });
}

void Preroll::finishStep(const Bitmap* bitmap, Draw draw) {
    try {
        if (bitmap && !bitmap->empty() && !_cleared)
            (this->*draw)(*bitmap);
    } catch (const std::runtime_error& error) {
        logSystem("Error", error.what());
    }
    // Reached after a caught drawing error, without a bitmap and after `clear` too, so that
    // whoever counts the steps isn't left waiting.
    _countStep();
}

void Preroll::drawPicture(const Bitmap& bitmap) {
    if (bitmap.width() != addons().resolution.width || bitmap.height() != addons().resolution.height)
        logSystem("Preroll screen has difference resolution by game's resolution");
    const double across = _viewPort.width / bitmap.width();
    const double down = _viewPort.height / bitmap.height();
    // The smaller scale shows the whole picture, the larger one fills the viewport and crops. For
    // a viewport of 800 by 600 and a bitmap of 400 by 400 these are 1.5 and 2. The first leaves
    // 200 spare across, so the picture moves right by 100; the second gives -200 down, so 100 is
    // cut off at the top and at the bottom.
    const double scale = _noBorder ? std::min(across, down) : std::max(across, down);
    const Point spare{_viewPort.width - bitmap.width() * scale, _viewPort.height - bitmap.height() * scale};
    _bmpPreloader = showThrough(_viewPort, Texture::fromBitmap(bitmap), scale, spare * 0.5);
    showBar();
    framework().depositary().addEventListener(
        ZelkinGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS, *this,
        [this](const Event& event) { moveBar(event.dataAs<DepositaryProgress>().progress); });
}

void Preroll::showBar() {
    NativeStage& stage = nativeStage();
    trace(stage.stageHeight, stage.stageWidth);
    const std::optional<SymbolInstance> symbol = programSymbols().create(barClass);
    if (!symbol)
        return;
    // Makes the bar span the stage less a margin on both sides: a stage 1468 wide gives 1448 / 724
    // = 2.
    const double scale = (stage.stageWidth - 2 * barMargin) / barWidth;
    _mcPreloader = stage.addChild(make<SymbolSprite>(*symbol, scale));
    // With an amount of 0 in the depositary the bar is created but stays hidden.
    _mcPreloader->visible = framework().depositary().amount() != 0;
    _mcPreloader->scaleX = _mcPreloader->scaleY = scale;
    _mcPreloader->moveTo({barMargin, stage.stageHeight - _mcPreloader->height() - barMargin});
}

void Preroll::moveBar(double progress) {
    logSystem(progress);
    // The fill slides in from the left. If it is 700 wide, a progress of 0.25 moves it to 4 - 525
    // = -521, and 1 moves it to 4. Without a bar or a child of that name nothing happens.
    if (DisplayObject* fill = _mcPreloader ? _mcPreloader->getChildByName(barFillName) : nullptr)
        tweens().add(*fill, {{&fill->x, barFillEnd - fill->width() * (1 - progress)}},
                     {.time = 1, .unit = TweenOptions::Unit::Seconds});
}

void Preroll::drawBorder(const Bitmap& bitmap) {
    const Rect& view = _viewPort;
    // Takes the viewport to be centred, so the strip on the far side is as wide as the near one.
    // The art is scaled to the strip's length and laid against the viewport: with strips 100 wide
    // and art 160 wide, the left one is shifted by -60 and shows the art's right part. A viewport
    // that begins at 0, 0 gets no border.
    if (view.x > 0) {
        const TexturePtr texture = Texture::fromBitmap(bitmap);
        const double scale = view.height / bitmap.height();
        showThrough({view.right(), 0, view.x, view.height}, texture, scale, {});
        showThrough({0, 0, view.x, view.height}, texture, scale, {view.x - bitmap.width() * scale, 0});
    } else if (view.y > 0) {
        const TexturePtr texture = Texture::fromBitmap(bitmap);
        const double scale = view.width / bitmap.width();
        showThrough({0, view.bottom(), view.width, view.y}, texture, scale, {});
        showThrough({0, 0, view.width, view.y}, texture, scale, {0, view.y - bitmap.height() * scale});
    }
}

void Preroll::clear() {
    // Set even when there is no picture yet, so that one still loading isn't drawn later.
    _cleared = true;
    if (!_bmpPreloader)
        return;
    // Ends the progress events before the bar they move is taken away.
    framework().depositary().removeEventListeners(*this);
    // A tween without time completes at once, with the picture faded out.
    tweens().add(*_bmpPreloader, {{&_bmpPreloader->alpha, 0}}, {.onComplete = [this] {
        // The member is emptied along with the removal, so a later `clear` finds no picture and
        // returns.
        std::exchange(_bmpPreloader, nullptr)->removeFromParent(true);
        if (_mcPreloader)
            std::exchange(_mcPreloader, nullptr)->removeFromParent(true);
    }});
}

} // namespace scurrabel
