/*
 * Plays two screen transitions, both in the same steps: pictures move in to cover the screen, a
 * short delay passes, the gate calls close(), the pictures move out and finish() is called. Tween
 * completions and delays chain the steps, so the way out starts only after the way in has ended.
 */
#include "game/gates/gates.h"

#include "framework/framework.h"
#include "game/depositary/depositaries.h"
#include "game/games/game_engine.h"
#include "runtime/tweens.h"

namespace scurrabel {
namespace {

/// How far below the screen the panel's fall ends.
constexpr double panelClearance = 60;
/// The doors are stretched while they come, and more while they go.
constexpr double closingStretch = 1.5;
constexpr double openingStretch = 2;

} // namespace

void GameGate::engine() {
    _spGate1 = addChild(make<Image>(formTextures("AssetVorota2").front()));
    _spGate1->y = -framework().resolution().height;
    playEffect("AssetSound18", "gate2");
    const auto covered = [this] { framework().delay(*this, 1, [this] { uncover(); }); };
    tweens().add(*this, {{&_spGate1->y, 0}},
                 {.time = tweenFrames(30), .easing = Easing::OutSine, .onComplete = covered});
}

void GameGate::uncover() {
    close();
    playEffect("AssetSound18_2", "gate2");
    tweens().add(*this, {{&_spGate1->y, _spGate1->height() + panelClearance}},
                 {.time = tweenFrames(25), .easing = Easing::InBack, .onComplete = [this] { finish(); }});
}

void GameGateBlinds::engine() {
    _spGate1 = addChild(make<Image>(formTextures("AssetVorota1Part1").front()));
    _spGate2 = addChild(make<Image>(formTextures("AssetVorota1Part2").front()));
    _doorWidth = roundHalfUp(_spGate1->width());
    // With its pivot on the right edge the left door lies wholly to the left of its x, and the
    // right door to the right of its own. Doors 700 wide start at 0 and 1400, outside that span,
    // and meet at 700.
    _spGate1->pivotX = _doorWidth;
    _spGate2->x = 2 * _doorWidth;
    _spGate1->scaleX = _spGate2->scaleX = closingStretch;
    playEffect("AssetSoundGateOpen", "gate21");

    const auto covered = [this] { framework().delay(*this, GameEngine::getNewFrames(3), [this] { uncover(); }); };
    tweens().add(*this, {{&_spGate1->x, _doorWidth}, {&_spGate2->x, _doorWidth}},
                 {.time = tweenFrames(30), .easing = Easing::OutSine});
    // The next step hangs on this tween because it is the longer one, 40 frames against 30: the
    // doors have met by then but are still shrinking to their true width.
    tweens().add(*this, {{&_spGate1->scaleX, 1}, {&_spGate2->scaleX, 1}},
                 {.time = tweenFrames(40), .easing = Easing::OutSine, .onComplete = covered});
}

void GameGateBlinds::uncover() {
    close();
    playEffect("AssetSoundGateClose", "gate22");
    tweens().add(*this,
                 {{&_spGate1->x, 0},
                  {&_spGate2->x, 2 * _doorWidth},
                  {&_spGate1->scaleX, openingStretch},
                  {&_spGate2->scaleX, openingStretch}},
                 {.time = tweenFrames(30), .easing = Easing::InOutQuint, .onComplete = [this] { finish(); }});
}

} // namespace scurrabel
