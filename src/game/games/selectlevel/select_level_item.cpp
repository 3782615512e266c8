/*
 * Draws one level button and turns a finished touch on it into a selection event. The clip is not
 * played: its frame stands for the stored result, read from the progress keeper, and the level's
 * number is laid on top of it.
 */
#include "game/games/selectlevel/select_level_item.h"

#include "display/input_events.h"
#include "display/text_field.h"
#include "game/depositary/depositaries.h"
#include "game/games/game_engine.h"
#include "runtime/text.h"

namespace scurrabel {
namespace {

/// The middle of the number, as a share of the button's height.
constexpr double numberHeight = 0.42;
constexpr double numberSize = 36;

} // namespace

GameSelectLevelItem::GameSelectLevelItem(unsigned pack, unsigned index, const VirtualDisplayObject& marker,
                                         const LevelStructure& level)
    : _pack(pack), _index(index), _level(level),
      _clip(addChild(make<MovieClip>(formTextures(level.bonus == 1 ? "AssetFormSelectLevelItemInfoRainbow2Pack"
                                                                   : "AssetFormSelectLevelItemInfoPack")))) {
    name = marker.name();
    moveTo({marker.x(), marker.y()});
    rotation = toRadians(marker.rotation());
    useHandCursor = true;
    _clip->stop();
    update();
    addNumber();
    _clip->addEventListener<TouchEvent>(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) {
        const Touch* ended = event.getTouch(*_clip, TouchPhase::Ended);
        // A cancelled touch also ends, yet it is no choice.
        if (!ended || ended->cancelled)
            return;
        playEffect("AssetSoundClick");
        dispatchEventWith(SELECT, false, Selection{_index});
    });
}

void GameSelectLevelItem::update() {
    const GameEngine& engine = GameEngine::instance();
    // The star frames follow one another, so the star count is added to the first: a complete
    // level with 2 stars shows frame 4, and one without a stored time shows frame 1.
    _clip->setCurrentFrame(engine.isLevelComplete(_pack, _index)
                               ? STATUS_STARS_0 + _level.starsFor(engine.getLevelFructs(_pack, _index))
                               : STATUS_NOT_PLAYED);
}

void GameSelectLevelItem::addNumber() {
    const TextStyle style{
        .fontSize = numberSize, .color = 0xFFFFFF, .filters = {{.color = 0x3B1D14, .blur = 4, .strength = 12}}};
    // The field is twice as high as its middle lies deep: a clip 100 high gets a field of 84, with
    // its middle at 42.
    const auto number =
        addChild(make<TextField>(_clip->width(), 2 * numberHeight * _clip->height(), toText(_index + 1), style));
    number->touchable = false;
}

} // namespace scurrabel
