/*
 * Builds the small things of a level, such as pick-ups, springs, bushes and ropes, from constant
 * profiles. `importSimpleElements` binds class names to profiles, and the constructor copies a
 * profile into the fields that other code reads on contact. What an element does thus depends on
 * its `seType`, `reward` and `actionUnit`, not on its class.
 */
#include "world/view/level_elements/simple_elements/simple_element.h"

#include "world/utils/imports.h"

namespace scurrabel {

namespace {

/// Room for the cells that an element crosses, so that crossing them allocates nothing.
constexpr std::size_t usualTrail = 8;

// The name covers the look and layering only. `isFruit` goes by the reward, so a banana built here
// with `Reward::Banana` counts as a bonus.
constexpr SimpleElementProfile fruit(Reward reward, Sfx sound) {
    return {
        .seType = SimpleElementType::Taking, .reward = reward, .contactSound = sound, .bringType = BringType::Front};
}

constexpr SimpleElementProfile bonus(Reward reward) {
    return {.seType = SimpleElementType::Taking, .reward = reward, .contactSound = Sfx::Bonus};
}

// Like `bonus(Reward::Magnet)`, but with its clip playing from the start.
constexpr SimpleElementProfile magnet{
    .seType = SimpleElementType::Taking, .reward = Reward::Magnet, .contactSound = Sfx::Bonus, .playContent = true};
// `playContent` stays false, so the clip waits until something else starts it, and then halts at
// its last frame instead of looping.
constexpr SimpleElementProfile spring{
    .seType = SimpleElementType::Anim, .actionUnit = SimpleElementAction::BigJump, .stopOnEndOfContentFrame = true};
// With no animation name, it keeps its picture after the contact, unlike the box.
constexpr SimpleElementProfile bush{.seType = SimpleElementType::Anim, .shiftXHero = -8, .contactSound = Sfx::Bush};
constexpr SimpleElementProfile box{.seType = SimpleElementType::Anim,
                                   .shiftXHero = -7,
                                   .contactSound = Sfx::Box,
                                   .animationClassName = GameIDs::ANIMATION_DESTROY_BOX};
constexpr SimpleElementProfile rope{.seType = SimpleElementType::Rotate, .contactSound = Sfx::Rope};
// It has neither a type nor a reward, so by its fields it is only a picture.
constexpr SimpleElementProfile shield{.playContent = true, .contentFPS = 31, .isMadeInCode = true};
constexpr SimpleElementProfile helpPicture{.contType = Layer::Interface, .isMadeInCode = true};

} // namespace

SimpleElement::SimpleElement(ViewSetup setup, const SimpleElementProfile& profile)
    : GamePlayObject(std::move(setup)), seType(profile.seType), reward(profile.reward), actionUnit(profile.actionUnit),
      shiftXHero(profile.shiftXHero), contactSound(profile.contactSound) {
    outOfStageDestroyType = OutOfStage::OnlyLeft;
    touchable = false;
    animationClassName = profile.animationClassName;
    deleteContentIfAnimation = !animationClassName.empty();
    bringType = profile.bringType;
    setContType(profile.contType);
    playContent = profile.playContent;
    stopOnEndOfContentFrame = profile.stopOnEndOfContentFrame;
    // An empty optional keeps the rate that the base class has set; only the shield replaces it,
    // with 31.
    contentFPS = profile.contentFPS.value_or(contentFPS);
    needGetContent = profile.isMadeInCode;
    needCentering = profile.isMadeInCode;
}

void SimpleElement::create(bool addToStage, Sprite* ownContainer) {
    GamePlayObject::create(addToStage, ownContainer);
    // This is capacity, not a limit: a ninth cell still fits, at the price of an allocation.
    arrNearestTiles.reserve(usualTrail);
}

void importSimpleElements(Imports& imports) {
    const auto add = [&](const SimpleElementProfile& profile, std::initializer_list<std::string_view> names) {
        imports.add<SimpleElement>(ViewFamily::SimpleElements, names, profile);
    };
    add(fruit(Reward::Fruit, Sfx::Apple), {"SimpleElementBonusApple"});
    add(fruit(Reward::Fruit, Sfx::Carrot), {"SimpleElementBonusCarrot"});
    add(fruit(Reward::Banana, Sfx::Banana), {"SimpleElementBanan"});
    add(magnet, {"SimpleElementBonusMagnet"});
    add(bonus(Reward::Clones), {"SimpleElementClone"});
    add(bonus(Reward::Trolley), {"SimpleElementTrolley"});
    add(bonus(Reward::Ghost), {"SimpleElementGhost"});
    add(spring, {"SimpleElementSpring"});
    add(bush, {"SimpleElementSmallBush", "SimpleElementBigBush"});
    add(box, {"SimpleElementBox"});
    add(rope, {"SimpleElementRope"});
    add(shield, {SimpleElement::SHIELD});
    add(helpPicture, {"SimpleElementHelpJumpUp", "SimpleElementHelpJumpDown", "SimpleElementHelpParashute",
                      "SimpleElementHelpModeStrike", "SimpleElementHelpModeBorov", "SimpleElementHelpModeFly"});
    // The default profile leaves `isMadeInCode` false and the layer at `GamePlay1`, so these help
    // pictures get their content from a layout, unlike the ones above.
    add({}, {"SimpleElementHelpStrike", "SimpleElementHelpBorov", "SimpleElementHelpFly"});
    // No profile is passed, so the inherited constructor falls back on the default one.
    imports.add<SimpleElementMarkerStart>(ViewFamily::SimpleElements, {"SimpleElementMarkerStart"});
}

} // namespace scurrabel
