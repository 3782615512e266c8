/*
 * Chooses the clip that a hero unit shows and attaches short effects to it. `setHeroAnimation`
 * looks up the unit's mode and the requested key in `heroClips` and hands the clip to the unit,
 * while the effects go out as `ANIMATION_ELEMENT` notifications.
 */
#include "world/controller/managers/hero_animation.h"

#include "world/controller/managers/application_facade.h"
#include "world/view/level_elements/units/unit.h"

namespace scurrabel {

namespace {

using namespace GameIDs;

enum class Plays { Once, Loop };

struct HeroClip {
    ModeId mode;
    AnimKey key;
    std::string_view name;
    Plays plays = Plays::Once;
    Point offset;
};

// Each pair of mode and key may appear once, because the search does not stop at a match and a
// later duplicate would replace the earlier clip. A row that names no `Plays` runs once.
constexpr HeroClip heroClips[] = {
    {ModeId::None, AnimKey::Walk, HERO_ANIMATION_WALK, Plays::Loop},
    {ModeId::None, AnimKey::Jump, HERO_ANIMATION_JUMP},
    {ModeId::None, AnimKey::JumpDown, HERO_ANIMATION_DOWN_JUMP},
    {ModeId::None, AnimKey::Parashute, HERO_ANIMATION_PARASHUTE, Plays::Loop, {0, -55}},
    {ModeId::None, AnimKey::DeadLeftSmallPl, HERO_ANIMATION_DEAD_LEFT_SMALLPL, Plays::Once, {0, -60}},
    {ModeId::None, AnimKey::DeadLeftBigPl, HERO_ANIMATION_DEAD_LEFT_BIGPL, Plays::Once, {-30, -60}},
    {ModeId::None, AnimKey::ConvStrike, HERO_ANIMATION_CONV_STRIKE},
    {ModeId::None, AnimKey::OnRope, HERO_ANIMATION_HERO_ON_ROPE},
    {ModeId::None, AnimKey::Hold, HERO_ANIMATION_JUMP},

    {ModeId::Strike, AnimKey::Strike, HERO_ANIMATION_STRIKE},

    {ModeId::Borov, AnimKey::Walk, HERO_ANIMATION_BOROV_WALK, Plays::Loop, {0, -25}},
    {ModeId::Borov, AnimKey::Jump, HERO_ANIMATION_BOROV_JUMP, Plays::Once, {0, -25}},
    {ModeId::Borov, AnimKey::JumpDown, HERO_ANIMATION_BOROV_JUMP_DOWN, Plays::Once, {0, -25}},
    {ModeId::Borov, AnimKey::Parashute, HERO_ANIMATION_BOROV_PARSHUTE, Plays::Once, {25, -55}},
    {ModeId::Borov, AnimKey::Hold, HERO_ANIMATION_BOROV_JUMP},

    {ModeId::Fly, AnimKey::Fly, HERO_ANIMATION_FLY, Plays::Loop, {0, -20}},
    {ModeId::Fly, AnimKey::DeadLeftSmallPl, HERO_ANIMATION_DEAD_LEFT_SMALLPL, Plays::Once, {-45, -60}},
    {ModeId::Fly, AnimKey::DeadLeftBigPl, HERO_ANIMATION_DEAD_LEFT_BIGPL, Plays::Once, {-45, -60}},

    {ModeId::Trolley, AnimKey::Walk, HERO_ANIMATION_TROLLEY, Plays::Loop, {0, -25}},
    {ModeId::Trolley, AnimKey::Jump, HERO_ANIMATION_WITH_TROLLEY_JUMP, Plays::Once, {0, -25}},
    {ModeId::Trolley, AnimKey::Parashute, HERO_ANIMATION_TROLLEY_PARSHUTE, Plays::Once, {0, -85}},
    {ModeId::Trolley, AnimKey::Crash, HERO_ANIMATION_TROLLEY_CRASH, Plays::Once, {-10, -35}},
};

// The notification carries a plain pointer to the unit, not a share in its ownership.
void attach(Unit& unit, std::string_view animClass, Point offset, ElemContainer place) {
    appFacade().sendNotification(
        NotificationsConsts::ANIMATION_ELEMENT,
        AnimationElementBody{
            .le = &unit, .animClass = animClass, .pCoorect = offset, .bringToFront = true, .containerType = place});
}

} // namespace

// The mode must be set before the call, since it selects the rows. A pair without a row, such as
// `Fly` with `Jump`, leaves the present clip in place, though `animState` has already changed.
void setHeroAnimation(Unit& unit, AnimKey animId) {
    unit.animState = animId;
    // The ghost looks like the plain hero, and a strike has one clip for everything.
    const ModeId mode = unit.currMode == ModeId::Ghost ? ModeId::None : unit.currMode;
    // `animState` keeps the key that was asked for: `Walk` during a strike is stored as `Walk` but
    // shows the `Strike` clip.
    const AnimKey key = mode == ModeId::Strike ? AnimKey::Strike : animId;
    for (const HeroClip& clip : heroClips)
        if (clip.mode == mode && clip.key == key)
            unit.setNewContent(clip.name, clip.plays == Plays::Once, clip.offset);
}

void createConversionAnimation(Unit& unit) {
    // Unlike the hit and the splash, which are placed in the level, this effect goes into the main
    // container.
    attach(unit, ANIMATION_CONVERSION, {-60, -30}, ElemContainer::InMainContainer);
}

void createHitAnimation(Unit& unit) {
    attach(unit, ANIMATION_HERO_HIT, {0, -60}, ElemContainer::InLevel);
}

void createSplashAnimation(Unit& unit) {
    attach(unit, ANIMATION_WATER_SPLASH, {-50, -65}, ElemContainer::InLevel);
}

} // namespace scurrabel
