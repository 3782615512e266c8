/*
 * Shows queued notices one at a time at the bottom of the stage, driven by its frame event.
 * `advance` takes the next notice when none is shown, moves the banner by its age and removes it
 * after four seconds.
 */
#include "host/services/banners.h"

#include "display/native_stage.h"
#include "runtime/tweens.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr double slideSeconds = 0.4;
constexpr double lifeSeconds = 4;
constexpr double bottomMargin = 8;
constexpr Point medalCorner{26, 20};
constexpr double textLeftOfMedal = 108;
constexpr double textMargin = 36;
constexpr double boardWidth = 560;

} // namespace

Banners::Banners() {
    // Not a tween: the game pauses and removes those wholesale.
    nativeStage().addEventListener(Event::ENTER_FRAME, *this,
                                   [this](const Event& frame) { advance(frame.dataAs<double>()); });
}

void Banners::advance(double seconds) {
    if (!_shown && !_waiting.empty()) {
        show(_waiting.front());
        _waiting.pop_front();
    }
    if (!_shown)
        return;
    _secondsShown += seconds;
    if (_secondsShown >= lifeSeconds) {
        // Clears `_shown` along with the removal, so that the next frame can take the next notice.
        std::exchange(_shown, nullptr)->removeFromParent(true);
        return;
    }
    // The smallest of age, time left and slide time gives both slides: 0.2 seconds in is 0.5, the
    // middle is 1, and 0.1 seconds before the end is 0.25.
    const double slid = std::min({_secondsShown, lifeSeconds - _secondsShown, slideSeconds}) / slideSeconds;
    const double rise = ease(Easing::OutCubic, slid) * (_shown->height() + bottomMargin);
    // At a rise of 0 the banner lies just below the stage; fully risen, it leaves a margin of 8.
    _shown->y = std::round(nativeStage().stageHeight - rise);
    nativeStage().setChildIndex(*_shown, nativeStage().numChildren());
}

void Banners::show(const Notice& notice) {
    _secondsShown = 0;
    _shown = nativeStage().addChild(make<ServiceBoard>("AssetServiceBanner"));
    _shown->name = boardName;
    _shown->touchable = false;
    _shown->x = std::round((nativeStage().stageWidth - _shown->width()) / 2);
    if (notice.medal)
        _shown->addMedal(medalCorner, *notice.medal);
    const double left = notice.medal ? textLeftOfMedal : textMargin;
    // With a medal this leaves 560 - 108 - 36 = 416 for the text, without one 488.
    const double width = boardWidth - left - textMargin;
    _shown->addText({left, 22, width, 38}, notice.heading.text(), 28, ServiceBoard::ink, Align::Start);
    _shown->addText({left, 60, width, 28}, notice.line.text(), 19, ServiceBoard::softInk, Align::Start);
}

} // namespace scurrabel
