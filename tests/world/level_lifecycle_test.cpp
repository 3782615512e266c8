/*
 * Checks what a level sets up when it opens, what it stores when it is won and what is left when
 * it is cleared. The tests work through a TestWorld, whose level is already open once it is
 * constructed, and look into shared singletons such as StorageObjects and LevelsRepository. Since
 * those outlive a single level, leaveLevel must come before the next openLevel, and several tests
 * go through that pair to see that nothing is carried over. sectorIds reads the loaded level data,
 * and watchTree records which display objects are still alive.
 */
#include "runtime/store.h"
#include "support/probe_views.h"
#include "support/test_world.h"
#include "world/controller/managers/global_timer.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/storage_objects.h"
#include "world/model/data/repositories.h"
#include "world/view/level_elements/units/unit.h"
#include "world/view/play_interface/play_interface.h"

#include <gmock/gmock.h>

namespace scurrabel {

namespace {

using testing::ElementsAre;

// A level that is not loaded gives an empty list, which the test of the survive run relies on.
std::vector<std::string> sectorIds(std::string_view level) {
    std::vector<std::string> ids;
    const LevelModel record = LevelsRepository::getInstance().getNewLevelModelById(level);
    for (const auto& sector : *record.vecSectorsInfo)
        ids.push_back(sector->id);
    return ids;
}

// Goes down the display tree depth first, parent before children. The pointers are weak, so
// watching an object does not keep it alive.
void watchTree(DisplayObject& object, std::vector<std::weak_ptr<Owner>>& watched) {
    watched.push_back(object.weak_from_this());
    if (const auto* sprite = dynamic_cast<Sprite*>(&object))
        for (const auto& child : sprite->children())
            watchTree(*child, watched);
}

TEST(LevelLifecycle, ALevelStartsWithItsHudHeroAndPursuer) {
    TestWorld world;
    const StorageObjects& storage = StorageObjects::getInstance();

    std::vector<std::pair<std::string, Point>> hud;
    for (const auto& widget : storage.arrPlInterface.walk())
        hud.emplace_back(widget->id, widget->position());
    // Vectors compare in order, so this fixes the order in which the widgets are stored as well as
    // their places.
    EXPECT_EQ(hud, (decltype(hud){{"PlayInterfaceModeFly", {20, 35}},
                                  {"PlayInterfaceModeBorov", {20, 135}},
                                  {"PlayInterfaceModeStrike", {20, 235}},
                                  {"PlayInterfaceFruits", {1089, 688}}}));
    ASSERT_EQ(storage.arrUnits.size(), 1u);
    EXPECT_EQ((*storage.arrUnits.walk().begin())->pStartCoord, (Point{350, 625}));
    const LevelElement* boss = storage.getAdditionalElementByClassName("Boss")->asLevelElement();
    EXPECT_EQ(boss->x, -110);
    EXPECT_EQ(boss->animLe->className, "AnimationSmokeBoss");
    // The smoke is a sibling of the boss and not its child, so it has to be placed and removed on
    // its own.
    EXPECT_EQ(boss->animLe->parent(), boss->parent());
    EXPECT_TRUE(appFacade().isObjectExistsOnStage(*boss->animLe));
    EXPECT_FALSE(appFacade().isChangingLevel);
}

TEST(LevelLifecycle, SectorsEndAtTheFirstGapAndTheSurviveRunIsLevelZero) {
    // The empty third sector ends the level at two, and the fourth is not reached although it has
    // a floor.
    TestWorld world({.sectors = {withFloor(), withFloor(), {}, withFloor()}});
    EXPECT_THAT(sectorIds("Level_1"), ElementsAre("Sector_1_1", "Sector_1_2"));
    world.leaveLevel();
    world.openLevel(GameMode::Survive);
    EXPECT_THAT(sectorIds("Level_0"), ElementsAre("Sector_0_1", "Sector_0_2"));
    // Opening the survive run replaces the loaded level, so Level_1 has no sectors any more.
    EXPECT_THAT(sectorIds("Level_1"), ElementsAre());
}

TEST(LevelLifecycle, ResultsOpenTheirForms) {
    for (const auto& [result, form] : {std::pair{NotificationsConsts::GAME_OVER, "lost"},
                                       std::pair{NotificationsConsts::LEVEL_COMPLETED, "complete"}}) {
        TestWorld world;
        world.settle();
        appFacade().sendNotification(result);
        const std::string expected = form;
        EXPECT_TRUE(world.until([&] { return world.topForm() == expected; }, 300)) << form;
    }
}

TEST(LevelLifecycle, AWonRunKeepsItsFruitAndTheMillisecondsSinceItsFormOpened) {
    TestWorld world({.sectors = {withFloor({{"SimpleElementBonusApple", 900, 580}}), withFloor()}});
    world.frames(300);
    const int fruits = LevelsManager::getInstance().fruits();
    // Without a fruit, the comparison below could pass on a count that was never written.
    ASSERT_GT(fruits, 0);

    // No frame runs after this, so both values must be stored before sendNotification returns.
    appFacade().sendNotification(NotificationsConsts::LEVEL_COMPLETED);

    const Store& progress = runtime().store(framework().getAppProperty("id"));
    EXPECT_EQ(progress.get(GameEngine::SO_FRUCTS)[0][0], fruits);
    // The form opened in the frame in which the world was built, 300 frames of a sixtieth of a second ago.
    EXPECT_NEAR(progress.get(GameEngine::SO_TIME)[0][0].get<double>(), 5000, 20);
}

TEST(LevelLifecycle, ClearingDestroysEachViewOnce) {
    TestWorld world;
    const auto owner = showProbe(), owned = showProbe(), next = showProbe();
    const auto listed = showProbe(1, [](ProbeElement& probe) { probe.setTypeObject(TypeObject::Additional); });
    // This view can now be reached in two ways, as one that is shown and through its owner, and
    // must still be destroyed once.
    owner->dicChields["owned"] = owned;

    world.leaveLevel();

    // The test's own pointers keep the probes alive after the clearing, so their counters can
    // still be read.
    for (const auto& view : {owner, owned, next, listed})
        EXPECT_EQ(view->timesDestroyed, 1);
    EXPECT_TRUE(GlobalTimer::getInstance().isPaused);
    EXPECT_TRUE(appFacade().isChangingLevel);
}

TEST(LevelLifecycle, TheRootMayBeClearedBeforeItsLevel) {
    TestWorld world;
    world.settle();
    appFacade().sendNotification(NotificationsConsts::CLEAR_GAME);
    // A key and a few frames arrive while the root is off the stage, and neither may bring it back
    // or break the leaving that follows.
    world.key(KeyboardEvent::UP, true);
    world.frames(5);
    EXPECT_EQ(world.root().stage(), nullptr);
    world.leaveLevel();
    world.openLevel();
    world.frames(5);
    // Exactly one unit shows that the new level has its hero and that none is left from the old
    // one.
    EXPECT_EQ(StorageObjects::getInstance().arrUnits.size(), 1u);
}

TEST(LevelLifecycle, AHundredLevelsLeaveNothingBehind) {
    const Layout busy = withFloor({{"SimpleElementBonusMagnet", 420, 580},
                                   {"SimpleElementClone", 520, 580},
                                   {"SimpleElementGhost", 620, 580},
                                   {"SimpleElementBox", 760, 580},
                                   {"SimpleElementBonusApple", 900, 480},
                                   {"PlatformFalling", 900, 380},
                                   {"PlatformSmallStone", 1100, 580},
                                   {"UnitRockBall", 1500, 560}});
    TestWorld world({.sectors = {busy, busy}});
    for (int run = 0; run < 100; ++run) {
        std::vector<std::weak_ptr<Owner>> watched;
        watchTree(world.root(), watched);
        // From 0 to 198 frames, so that levels are left at many different moments, the first
        // before any frame has run.
        world.frames(run * 2);
        // The tree is watched a second time for what appeared during play; the first pass holds
        // what may have gone meanwhile. Objects in both lists do no harm, as only survivors are
        // counted.
        watchTree(world.root(), watched);

        world.leaveLevel();

        // Counted before the next level opens. A pointer that has not expired means that something
        // still owns an object of the level just left.
        ASSERT_EQ(std::count_if(watched.begin(), watched.end(), [](const auto& object) { return !object.expired(); }),
                  0)
            << "run " << run;
        world.openLevel(run % 2 == 0 ? GameMode::Survive : GameMode::Company);
    }
}

} // namespace

} // namespace scurrabel
