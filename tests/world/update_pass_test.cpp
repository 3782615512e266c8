/*
 * Runs probe elements and sectors through ticks of a test world and checks the state that the
 * update pass leaves: the clip's frame, the animation that takes a picture's place, and the
 * elements that come or go at the limits. Each test sets its fields before `world.frames`, because
 * nothing it expects happens until a tick. Limits are pinned by pairs one unit apart, such as -250
 * and -251.
 */
#include "support/probe_views.h"
#include "support/test_world.h"
#include "world/view/sector.h"

#include <gmock/gmock.h>

namespace scurrabel {

namespace {

using testing::ElementsAre;

// In the gradual mode a child waits for a tick that finds it near enough, so the tests run frames
// before they look at one.
std::shared_ptr<Sector> showSector(const std::vector<std::shared_ptr<ProbeElement>>& children) {
    auto sector = make<Sector>(make<SectorModel>(9, 1));
    sector->addElementsMode = AddElementsMode::Gradually;
    for (const auto& child : children)
        sector->add(child);
    sector->create(true);
    return sector;
}

std::shared_ptr<ProbeElement> probeAt(double x, double y = 0) {
    auto probe = make<ProbeElement>();
    probe->moveTo({x, y});
    return probe;
}

TEST(UpdatePass, ClipsStepOnWholeTicks) {
    struct Case {
        const char* device;
        std::map<double, int> ticksPerFrameByFps;
    };
    // The expected counts equal 60 / fps on "ios" and 30 / fps on "ios-slow", rounded up: 24 fps
    // gives 2.5 and so 3 ticks, or 1.25 and so 2. After 30 ticks that is frame 10 or 15. With 100
    // frames the clip never reaches its end here.
    for (const Case& rate :
         {Case{"ios", {{12, 5}, {24, 3}, {31, 2}, {60, 1}}}, Case{"ios-slow", {{12, 3}, {24, 2}, {31, 1}, {60, 1}}}}) {
        TestWorld world({.device = rate.device});
        for (const auto& [fps, ticksPerFrame] : rate.ticksPerFrameByFps) {
            const auto probe = showProbe(100);
            probe->contentFPS = fps;
            probe->playContent = true;
            world.frames(30);
            EXPECT_EQ(probe->content->currentFrame(), 30 / ticksPerFrame) << rate.device << ", " << fps;
        }
    }
}

TEST(UpdatePass, AClipLoopsStopsOrRemovesItsElementAtItsLastFrame) {
    TestWorld world;
    const auto removed = showProbe(4), looping = showProbe(4), stopping = showProbe(4);
    // `stopping` has both end flags set, and the stop must win over the removal.
    removed->removeOnEndContentFrame = stopping->removeOnEndContentFrame = true;
    stopping->stopOnEndOfContentFrame = true;
    looping->returnFrame = 1;
    removed->playContent = looping->playContent = true;
    stopping->mustCreateAnimation = true;

    std::vector<int> shown;
    for (int tick = 1; tick <= 5; ++tick) {
        world.frames();
        shown.push_back(looping->content->currentFrame());
        EXPECT_EQ(removed->disposed(), tick >= 3);
    }

    // The frames run from 0 to 3. On tick 3 the loop goes back to `returnFrame` at once, so frame
    // 3 is never seen after a tick.
    EXPECT_THAT(shown, ElementsAre(1, 2, 1, 2, 1));
    EXPECT_EQ(stopping->frame(), 3);
    EXPECT_FALSE(stopping->playContent || stopping->disposed());
}

TEST(UpdatePass, ElementsGoOnlyBeyondTheirMargins) {
    struct Case {
        OutOfStage type;
        Point at;
        bool goes;
    };
    TestWorld world;
    // x may fall to -250, and y may lie from -350 to 1018. `All` still sets no limit at x = 5000,
    // and `OnlyLeft` ignores y.
    for (const Case& c : {Case{OutOfStage::OnlyLeft, {-250, 5000}, false}, Case{OutOfStage::OnlyLeft, {-251, 0}, true},
                          Case{OutOfStage::All, {-250, 1018}, false}, Case{OutOfStage::All, {5000, -350}, false},
                          Case{OutOfStage::All, {0, 1019}, true}, Case{OutOfStage::All, {0, -351}, true},
                          Case{OutOfStage::All, {-251, 0}, true}, Case{OutOfStage::None, {-5000, 5000}, false}}) {
        const auto probe = showProbe();
        probe->outOfStageDestroyType = c.type;
        probe->moveTo(c.at);
        world.frames();
        EXPECT_EQ(probe->disposed(), c.goes) << c.at.x << ", " << c.at.y;
    }
}

TEST(UpdatePass, AnAnimationReplacesItsElementsPictureAndPlaysFromTheSameTick) {
    TestWorld world;
    const auto probe = showProbe();
    probe->moveTo({500, 300});
    probe->rotation = 1;
    probe->animationClassName = GameIDs::ANIMATION_CONVERSION;
    probe->deleteContentIfAnimation = probe->mustCreateAnimation = true;

    world.frames();

    const auto animation = probe->animLe;
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->frame(), 1);
    EXPECT_EQ(animation->parent(), probe->parent());
    EXPECT_EQ(animation->position(), probe->position());
    EXPECT_EQ(animation->rotation, 1);
    EXPECT_EQ(animation->pivotX, animation->widthMax / 2 - 20 + 6);
    EXPECT_EQ(probe->content->parent(), nullptr);
    // The animation is a sibling of the probe and not its child, so the probe has to take it along
    // when it goes.
    probe->destroy(true);
    EXPECT_TRUE(animation->disposed());
}

TEST(UpdatePass, AnElementOffTheDisplayHasNoAnimationShown) {
    TestWorld world;
    const auto probe = make<ProbeElement>();
    probe->create();
    probe->animationClassName = GameIDs::ANIMATION_CONVERSION;
    probe->mustCreateAnimation = true;

    world.frames();

    const auto animation = probe->animLe;
    ASSERT_TRUE(animation);
    // `create` without `true` left the probe off the display, so the animation is made but has no
    // parent to join.
    EXPECT_EQ(animation->parent(), nullptr);
    EXPECT_FALSE(appFacade().isObjectExistsOnStage(*animation));
    probe->destroy(true);
}

TEST(UpdatePass, ASectorCreatesAndDestroysItsChildrenAtTheEdgesOnce) {
    TestWorld world;
    const auto ahead = probeAt(1364 + 300), atLeftEdge = probeAt(-40), behind = probeAt(-41);
    const auto sector = showSector({ahead, atLeftEdge, behind});

    world.frames(2);
    EXPECT_FALSE(ahead->isOnStage);
    EXPECT_EQ(atLeftEdge->parent(), sector->container.get());
    EXPECT_TRUE(behind->isOnStage);
    // `isOnStage` is still true for a child that was destroyed, so it does not mean "visible now".
    // One destruction after two ticks shows that the second tick left the child alone.
    EXPECT_EQ(behind->timesDestroyed, 1);

    // One unit to the left takes 1664 to 1663, inside the right limit, and -40 to -41, outside the
    // left one.
    sector->x = -1;
    world.frames();
    EXPECT_EQ(ahead->parent(), sector->container.get());
    EXPECT_EQ(ahead->globalX, 1663);
    EXPECT_TRUE(atLeftEdge->disposed());

    // The destroyed child would now stand at 459, between the limits, and must still not come
    // back.
    sector->x = 500;
    world.frames();
    EXPECT_FALSE(appFacade().isObjectExistsOnStage(*behind));
}

TEST(UpdatePass, LineOrderSurvivesTheLossOfTheOrderingSprites) {
    TestWorld world;
    const auto plain = probeAt(0), floor = probeAt(0, 620), lateFloor = probeAt(2000, 620);
    floor->needToCorrectIndex = lateFloor->needToCorrectIndex = true;
    const auto older = showSector({plain, floor, lateFloor});
    world.frames();
    // Fifty sprites and two children fill the indices 0 to 51: the floor lies just under the last
    // sprite, and the plain probe above them all.
    EXPECT_EQ(older->container->getChildIndex(*floor), 49);
    EXPECT_EQ(older->container->getChildIndex(*plain), 51);

    const auto newer = showSector({});
    world.frames();
    EXPECT_EQ(newer->container->numChildren(), 50);
    older->x = -400;
    plain->x = floor->x = 400;
    world.frames();
    // The late floor now stands at 2000 - 400 = 1600 and is created. Index 2 leaves room for only
    // two children beneath it, so the fifty sprites no longer count in this container.
    EXPECT_EQ(older->container->getChildIndex(*lateFloor), 2);
}

} // namespace

} // namespace scurrabel
