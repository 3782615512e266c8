/*
 * Takes one level element through a tick in a fixed order: its side animation, its own clip, the
 * end of that clip, then the bounds of the stage. The fields of the element choose the outcome at
 * each stage. A step that destroys the element returns at once, so the later ones do not work on a
 * destroyed element.
 */
#include "world/view/factories/element_step.h"

#include "world/controller/managers/application_facade.h"
#include "world/utils/game_utils.h"
#include "world/view/level_elements/level_element.h"

namespace scurrabel {

namespace {

constexpr double marginLeft = 250;
constexpr double marginBelow = 250;
constexpr double marginAbove = 350;

void startAnimation(LevelElement& element) {
    // A named animation is requested over the bus as a separate element; otherwise the element's
    // own clip plays, if it has more than one frame. The request is cleared even when neither
    // applies, so it is not repeated on the next tick.
    if (!element.animationClassName.empty())
        appFacade().sendNotification(
            NotificationsConsts::ANIMATION_ELEMENT,
            AnimationElementBody{.le = &element, .removeContent = element.deleteContentIfAnimation});
    else if (element.content && element.content->numFrames() > 1)
        element.playContent = true;
    element.mustCreateAnimation = false;
}

bool isReplacedByEndedAnimation(const LevelElement& element) {
    if (!element.deleteContentIfAnimation || !element.animLe)
        return false;
    const MovieClip* clip = element.animLe->content.get();
    // Frames count from zero, so a clip of 10 has ended at frame 9.
    return clip && clip->currentFrame() == clip->numFrames() - 1;
}

// What gathers beyond a whole frame is dropped: a clip of 24 frames a second steps on every third of 60 ticks.
void advanceClip(LevelElement& element, double frameRate) {
    // A ratio of 1 or more moves one frame per call: a clip of 60 frames a second on a stage
    // running at 30 has a ratio of 2 and still advances by one.
    if (const double ratio = element.contentFPS / frameRate; ratio < 1) {
        element.frameStep += ratio;
        if (element.frameStep < 1)
            return;
        element.frameStep = 0;
    }
    element.setFrame(element.frame() + 1);
}

bool isOutOfStage(const LevelElement& element, double stageHeight) {
    switch (element.outOfStageDestroyType) {
    case OutOfStage::All:
        // The limits themselves are still inside: with a stage height of 600, a `y` of 850 stays
        // and 851 is out. The right side is not tested, as elements enter from there.
        return element.x < -marginLeft || element.y > stageHeight + marginBelow || element.y < -marginAbove;
    case OutOfStage::OnlyLeft: return element.x < -marginLeft;
    case OutOfStage::None: break;
    }
    return false;
}

} // namespace

void stepElement(LevelElement& element, double frameRate, double stageHeight) {
    if (element.mustCreateAnimation)
        startAnimation(element);
    if (isReplacedByEndedAnimation(element))
        return element.destroy(true);
    // This is repeated on each tick, since siblings added in the meantime would lie over the
    // animation.
    if (element.animLe)
        GameUtils::bringToFront(*element.animLe);

    if (element.playContent)
        advanceClip(element, frameRate);
    // This comes before the frame is drawn, so a looping clip never shows its last frame.
    if (element.content && element.frame() == element.content->numFrames() - 1) {
        // The end is tested even when `playContent` is false. A single frame is both first and
        // last, so such an element with `removeOnEndContentFrame` goes on its first step, unless
        // `stopOnEndOfContentFrame` takes precedence.
        if (element.stopOnEndOfContentFrame) {
            element.playContent = false;
        } else if (element.removeOnEndContentFrame) {
            return element.destroy(true);
        } else {
            // With a `returnFrame` of 0, a looping clip of 10 frames shows 0 to 8, because 9 is
            // reached and replaced within one step.
            element.frameStep = 0;
            element.setFrame(element.returnFrame);
        }
    }

    if (!isOutOfStage(element, stageHeight))
        return;
    // With `doAfterOut` set the element is not destroyed here, and the function is called again on
    // each tick that finds it outside.
    if (element.doAfterOut)
        element.doAfterOutFunc();
    else
        element.destroy(true);
}

} // namespace scurrabel
