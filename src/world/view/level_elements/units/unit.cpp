/*
 * Holds the state changes that units make on themselves: swapping clips, letting go of a rope and
 * recording vertical moves. The constructors of the hero and the rock ball fill in their speeds,
 * sizes and first behaviour, and `create` then shows the first clip. Movement itself is decided
 * elsewhere, through the public fields and `setY`.
 */
#include "world/view/level_elements/units/unit.h"

#include "world/controller/managers/screens_manager.h"
#include "world/utils/imports.h"

namespace scurrabel {

namespace {

constexpr double lateJumpDepth = 25;
constexpr Point freeZone{0, 35};
constexpr double rockBallLift = 26;

// A unit made without a record gets a default one, so code that reads `record` needs no null
// check.
std::shared_ptr<UnitModel> orDefault(std::shared_ptr<UnitModel> record) {
    return record ? std::move(record) : make<UnitModel>();
}

} // namespace

Unit::Unit(ViewSetup setup) : GamePlayObject(std::move(setup)), record(orDefault(modelAs<UnitModel>())) {
    needGetContent = true;
    needCentering = true;
    id = std::string(assetPrefix) + record->id;
    setTypeObject(TypeObject::Unit);
    team = record->team;
    contentFPS = 31;
    // A finger that rested on a clip would never be heard to lift once the clip is swapped.
    touchable = false;
}

// The hero's constructor names a clip, which is shown here but not yet played. The rock ball names
// none and keeps the content it already has.
void Unit::create(bool addToStage, Sprite* ownContainer) {
    GamePlayObject::create(addToStage, ownContainer);
    if (!currentContentId.empty())
        setNewContent(currentContentId, false, {}, false);
}

// The old clip is dropped before `content` is overwritten, and the frame is reset only after the
// new one is in place, so that the reset reaches the new clip.
void Unit::setNewContent(std::string_view clip, bool stopOnEnd, Point pCorrect, bool needPlay, int loopFrame) {
    dropContent();
    content = ScreensManager::getGameElementMCByName(clip);
    returnFrame = loopFrame;
    stopOnEndOfContentFrame = stopOnEnd;
    addContent();
    setFrame(0);
    playContent = needPlay;
    currentContentId = clip;
    if (content)
        content->moveTo(pCorrect);
}

void Unit::deleteCurrentContent() {
    dropContent();
    playContent = false;
}

void Unit::letGoOfRope() {
    seRotate.reset();
    rotation = 0;
}

// The flags compare with the old `y`, so they must be set before it is overwritten. From 100,
// `setY(90)` marks a rise; a second `setY(90)` clears both flags.
void Unit::setY(double value) {
    _isYprewHigher = value < y;
    _isYprewLower = value > y;
    y = value;
}

// After a landing at 200, a `y` of 225 is still within reach of a jump, and 226 is not.
bool Unit::isYposMore() const {
    return posOnPlatform.y < y - lateJumpDepth;
}

UnitHero::UnitHero(ViewSetup setup) : Unit(std::move(setup)) {
    isHero = true;
    behavior = UnitBehavior::MoveRight;
    currentContentId = GameIDs::HERO_ANIMATION_WALK;
    outOfStageDestroyType = OutOfStage::All;
    // Both fields are set, so that `setDefaultFreeZone` can bring this value back.
    pFreeZone = _pFreeZoneDefault = freeZone;
    custWidth = 105;
    custHeight = 85;
    moveXSpeed = 3;
}

UnitRockBall::UnitRockBall(ViewSetup setup) : Unit(std::move(setup)) {
    record->unitState = UnitState::Basic;
    contentFPS = 12;
    behavior = UnitBehavior::MoveLeft;
    outOfStageDestroyType = OutOfStage::OnlyLeft;
    pFreeZone = freeZone;
    moveXSpeed = 3;
    playContent = true;
    correctPos = true;
    animationClassName = GameIDs::ANIMATION_DESTROY_STONE_SMALL;
    deleteContentIfAnimation = true;
}

// The lift moves the picture inside the unit, so `y` and `feet()` stay as they were.
void UnitRockBall::create(bool addToStage, Sprite* ownContainer) {
    Unit::create(addToStage, ownContainer);
    if (content)
        content->y -= rockBallLift;
}

void UnitRockBall::doAfterOutFunc() {
    playContent = false;
    behavior = UnitBehavior::None;
}

void importUnits(Imports& imports) {
    imports.add<UnitHero>(ViewFamily::Units, {UnitHero::NAME});
    imports.add<UnitRockBall>(ViewFamily::Units, {UnitRockBall::NAME});
}

} // namespace scurrabel
