#pragma once

#include "world/view/level_elements/level_element.h"

namespace scurrabel {

class Platform;
class SimpleElement;

/// A level element that moves by itself. It only holds its state: the units manager and the hub's contacts drive it.
/// Its pivot is the centre of its first clip.
class Unit : public GamePlayObject {
public:
    static constexpr double accel = 1.9;

    explicit Unit(ViewSetup setup);

    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;

    /// Shows another clip from its first frame, at an offset from the unit's corner.
    void setNewContent(std::string_view clip, bool stopOnEnd = false, Point pCorrect = {}, bool needPlay = true,
                       int loopFrame = 0);
    void deleteCurrentContent();
    void setDefaultFreeZone() { pFreeZone = _pFreeZoneDefault; }
    void letGoOfRope();

    /// The simulation moves a unit vertically through this alone, because a unit that has just risen cannot land.
    void setY(double value);
    bool isYprewHigher() const { return _isYprewHigher; }
    bool isYprewLower() const { return _isYprewLower; }
    /// Whether it has fallen too far below its last landing to jump.
    bool isYposMore() const;

    double rightEdge() const { return x + pivotX; }
    double feet() const { return y + pivotY; }

    bool isUsers() const { return record->controlBy == ControlBy::User; }
    bool isLivingHero() const { return isHero && !isDead; }
    bool isOnRope() const { return seRotate != nullptr; }
    /// Striking or flying, it keeps its height and passes platforms, springs and ropes.
    bool isAloft() const { return currMode == ModeId::Strike || currMode == ModeId::Fly; }
    /// The boar and the ghost break obstacles from any side.
    bool isCrusher() const { return currMode == ModeId::Borov || currMode == ModeId::Ghost; }
    /// It destroys the enemies and obstacles that it runs into.
    bool isProtected() const { return isCrusher() || currMode == ModeId::Strike || isWasStrike; }

    /// Never null, even after `destroy`.
    const std::shared_ptr<UnitModel> record;
    /// The hero or a clone.
    bool isHero = false;
    UnitBehavior behavior = UnitBehavior::None;
    double moveXSpeed = 0;

    /// Airborne: it follows the arc that began at `yStartJump` with the speed `vertY`, negative upwards.
    bool isGravity = false;
    double yStartJump = 0;
    double vertY = 0;
    double timeJump = 0;
    /// The arc time of one tick; under the parachute, the pixels of one tick.
    double jumpStep = 0;
    /// The speed with which the next jump will start.
    int jumpCurrent = 0;
    /// Its last move was upwards.
    bool isJumping = false;
    /// The arc starts again from rest on the next tick.
    bool isBounce = false;
    /// It drops through the platform that it stood on.
    bool isDownJump = false;
    /// The parachute is open.
    bool isSlowFalling = false;

    ModeId currMode = ModeId::None;
    /// The mode that it was in when a mode last began or ended.
    ModeId prewMode = ModeId::None;
    FlyDir flyModeDir = FlyDir::None;
    /// It is on its way from one fly line to the next.
    bool isFlyingSection = false;
    /// A strike has just ended, and still protects it.
    bool isWasStrike = false;
    /// Its trolley is being wrecked.
    bool isCrashing = false;

    /// Knocked out: it cannot be steered, and dies when it lands.
    bool isHited = false;
    /// It hangs still in the air.
    bool isHolded = false;
    /// It meets nothing any more, and falls out of the level.
    bool isDead = false;

    std::shared_ptr<Platform> lastStayPlatform;
    Point posOnPlatform;
    /// How far it stands below the place that its size alone would give.
    Point pFreeZone;
    /// The rope that it hangs on.
    std::shared_ptr<SimpleElement> seRotate;

    /// The name of the clip shown, which must be a constant.
    std::string_view currentContentId;
    /// What it was last asked to show.
    std::optional<AnimKey> animState;

protected:
    Point _pFreeZoneDefault;

private:
    bool _isYprewHigher = false;
    bool _isYprewLower = false;
};

/// The pig, and each of its clones.
class UnitHero : public Unit {
public:
    static constexpr std::string_view NAME = "UnitHero";

    explicit UnitHero(ViewSetup setup);
};

/// The stone that rolls towards the hero.
class UnitRockBall : public Unit {
public:
    static constexpr std::string_view NAME = "UnitRockBall";

    explicit UnitRockBall(ViewSetup setup);

    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;
    void doAfterOutFunc() override;
};

} // namespace scurrabel
