/*
 * Drives a small scene through simulated touches, keys and frames, and checks its geometry, hit
 * tests, event routes and life spans. Listeners add to a text or a counter that is compared
 * afterwards, so the order or the number of events counts as well as their arrival. The native
 * list gets a touch before the GPU list does.
 */
#include "display/scene.h"

#include "display/button.h"
#include "display/quad.h"
#include "runtime/text.h"

namespace scurrabel {
namespace {

// Rotation leaves tiny remainders, so turned bounds are compared as whole numbers.
std::string rounded(const Rect& r) {
    return join(" ", roundHalfUp(r.x), roundHalfUp(r.y), roundHalfUp(r.width), roundHalfUp(r.height));
}

TEST_F(Scene, BoundsAndHitsFollowPivotScaleAndRotation) {
    const auto arm = root->addChild(make<Sprite>());
    const auto bar = arm->addChild(make<Quad>(40, 10));
    const auto other = root->addChild(make<Sprite>());
    arm->moveTo({100, 50});
    other->x = 10;
    bar->pivotX = 10;
    bar->scaleX = 2;
    // With the pivot at 10 and twice the width, the bar reaches from -20 to 60 in the arm, so from
    // 80 to 160 on the stage.
    EXPECT_EQ(arm->bounds(), (Rect{80, 50, 80, 10}));

    arm->rotation = toRadians(90);
    EXPECT_EQ(rounded(arm->bounds()), "90 30 10 80");
    EXPECT_EQ(rounded(bar->getBounds(other.get())), "80 30 10 80");
    EXPECT_EQ(bar->getBounds(bar.get()), (Rect{0, 0, 40, 10}));

    arm->rotation = toRadians(45);
    // Turned back by 45 degrees, the offset (25, 30) is about (38.9, 3.5), on the bar; (35, 5) is
    // about (28.3, -21.2), above it.
    EXPECT_EQ(root->hitTest({125, 80}), bar.get());
    EXPECT_EQ(root->hitTest({135, 55}), nullptr) << "within the bounds, but beside the bar";
    bar->scaleX = 0;
    // A scale of zero leaves no matrix to invert and no area to hit.
    EXPECT_EQ(root->hitTest({100, 52}), nullptr);
}

TEST_F(Scene, OnlyObjectsOnARunningStageHearOfItAndOfFrames) {
    const auto group = make<Sprite>();
    const auto leaf = group->addChild(make<Quad>(1, 1));
    std::string heard;
    leaf->addEventListener(Event::ADDED_TO_STAGE, *leaf, [&] { heard += '+'; });
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, *leaf, [&] { heard += '-'; });
    leaf->addEventListener(Event::ENTER_FRAME, *leaf, [&] { heard += 'f'; });
    simulation.frames();
    root->addChild(group);
    simulation.frames(2);
    glimmet.stop();
    simulation.frames();
    glimmet.start();
    group->removeFromParent();
    simulation.frames();
    EXPECT_EQ(heard, "+ff-");
}

TEST_F(Scene, ATouchBubblesFromWhereItBeganAndTheNativeListComesFirst) {
    const auto left = root->addChild(make<Quad>(50, 100));
    left->name = "left";
    root->addChild(make<Quad>(200, 100))->touchable = false;
    nativeStage().addChild(make<Quad>(20, 20));
    const char* const phases[] = {"began", "moved", "rests", "ended"};
    std::string heard;
    root->addEventListener<TouchEvent>(TouchEvent::TOUCH, *root, [&](const TouchEvent& event) {
        for (const Touch& touch : event.getTouches(*root))
            heard +=
                join(" ", touch.id, phases[static_cast<int>(touch.phase)], touch.target->name, touch.location.x, "| ");
    });
    // The native quad takes this tap, though `left` lies there too.
    simulation.tap({5, 5});
    EXPECT_EQ(heard, "");
    simulation.touch(TouchPhase::Began, {20, 50});
    simulation.touch(TouchPhase::Moved, {150, 50});
    simulation.touch(TouchPhase::Began, {30, 50}, 1);
    // The first finger keeps `left` as its target after leaving it for 150, and is reported again
    // at rest when the second one begins.
    EXPECT_EQ(heard, "0 began left 20 | 0 moved left 150 | 0 rests left 150 | 1 began left 30 | ");
}

TEST_F(Scene, AButtonTriggersOnlyWhenAPressIsReleasedNearIt) {
    const auto button = root->addChild(make<Button>(plain(40, 40)));
    int presses = 0;
    root->addEventListener(Event::TRIGGERED, *root, [&] { ++presses; });
    const auto dragTo = [&](Point end) {
        simulation.touch(TouchPhase::Began, {1, 1});
        simulation.touch(TouchPhase::Moved, end);
        simulation.touch(TouchPhase::Ended, end);
        return std::exchange(presses, 0);
    };
    // 20 units beyond the edge at 40 still count as near; 110 do not.
    EXPECT_EQ(dragTo({60, 20}), 1);
    EXPECT_EQ(dragTo({150, 20}), 0);

    simulation.touch(TouchPhase::Began, {1, 1});
    simulation.deactivate();
    EXPECT_FALSE(button->isDown());
    button->setEnabled(false);
    EXPECT_EQ(dragTo({1, 1}), 0);
}

TEST_F(Scene, AButtonMayTakeItsWholeFormAwayInsideItsOwnEvent) {
    Sprite& form = *root->addChild(make<Sprite>());
    const std::weak_ptr<Button> button = form.addChild(make<Button>(plain(40, 40)));
    button.lock()->addEventListener(Event::TRIGGERED, form, [&] {
        // The test holds only a reference and a weak share, so the write to `name` is valid only
        // while the running event keeps the form alive.
        form.removeFromParent(true);
        form.name = "still safe to use";
    });
    simulation.tap({10, 10});
    EXPECT_TRUE(button.expired());
}

TEST_F(Scene, KeysReachEveryListenerAndAreReleasedWithTheFocus) {
    std::string heard;
    glimmet.stage().addEventListener<KeyboardEvent>(
        KeyboardEvent::KEY_DOWN, *root, [&](const KeyboardEvent& e) { heard += concat("down", e.keyCode); });
    root->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_UP, *root,
                                          [&](const KeyboardEvent& e) { heard += concat("up", e.keyCode); });
    simulation.key(KeyboardEvent::UP, true);
    simulation.deactivate();
    // 38 is the code of the up key; losing the focus releases it although the test never lets it
    // go.
    EXPECT_EQ(heard, "down38up38");
}

} // namespace
} // namespace scurrabel
