/*
 * Configures effect clips and lists each effect with its frame rate and its behaviour at the last
 * frame. The constructor only sets fields, which `stepElement` reads later to advance the clip and
 * then remove or rewind it.
 */
#include "world/view/animation_elements/animation_level_element.h"

#include "world/utils/imports.h"

namespace scurrabel {

AnimationLevelElement::AnimationLevelElement(ViewSetup setup, double fps, AtEnd atEnd)
    : LevelElement(std::move(setup)) {
    needGetContent = true;
    contentFPS = fps;
    // With `Loop` this stays false, and the clip goes back to `returnFrame` unless it is told to
    // stop at its end.
    removeOnEndContentFrame = atEnd == AtEnd::Remove;
    touchable = false;
}

void importAnimations(Imports& imports) {
    using namespace GameIDs;
    using AtEnd = AnimationLevelElement::AtEnd;
    const auto add = [&](double fps, AtEnd atEnd, std::initializer_list<std::string_view> names) {
        imports.add<AnimationLevelElement>(ViewFamily::Animations, names, fps, atEnd);
    };
    add(31, AtEnd::Remove,
        {ANIMATION_DESTROY_STONE_SMALL, ANIMATION_DESTROY_STONE_BIG, ANIMATION_DESTROY_BOX, ANIMATION_WATER_SPLASH});
    add(24, AtEnd::Remove, {ANIMATION_HERO_HIT});
    add(60, AtEnd::Remove, {ANIMATION_CONVERSION});
    add(12, AtEnd::Remove, {ANIMATION_BUSH});
    add(24, AtEnd::Loop, {ANIMATION_SMOKE_BOSS});
}

} // namespace scurrabel
