/*
 * Checks how views are sized, layered, built from layouts, created by name and closed by a press.
 * Placement and size are settled in `create`, so the tests set a view's fields first. Layout tests
 * go through `ScreensManager` or `Imports`, while panel tests send a notification and then tap the
 * screen. A `TestWorld` has to exist before views are shown, because the layers, the facade and
 * the storage are reached through global access.
 */
#include "support/probe_views.h"
#include "support/test_world.h"
#include "world/controller/managers/global_timer.h"
#include "world/controller/managers/screens_manager.h"
#include "world/controller/managers/storage_objects.h"
#include "world/utils/imports.h"
#include "world/view/pop_ups/panels.h"
#include "world/view/ui/button_game.h"
#include "world/view/ui/text_field_game.h"

#include <gmock/gmock.h>

namespace scurrabel {

namespace {

using testing::ElementsAre;

TEST(Views, CreateSizesAndPlacesAViewByItsFields) {
    TestWorld world;
    Sprite& layer = *world.root().layer(Layer::GamePlay2);
    const auto show = [](BringType bring, std::optional<int> index = {}) {
        return showProbe(1, [&](ProbeElement& probe) {
            probe.setContType(Layer::GamePlay2);
            probe.bringType = bring;
            probe.chIndex = index;
            probe.custHeight = 7;
            probe.rotation = std::numbers::pi / 4;
        });
    };
    show(BringType::None);
    show(BringType::None);
    // Two probes are in the layer already. `Back` without an index gives 1 and not 0; an index of
    // 0 is obeyed, and 5 ends at 1 as if none were given.
    EXPECT_EQ(layer.getChildIndex(*show(BringType::Back)), 1);
    EXPECT_EQ(layer.getChildIndex(*show(BringType::Back, 0)), 0);
    EXPECT_EQ(layer.getChildIndex(*show(BringType::Back, 5)), 1);

    const auto turned = show(BringType::Front);
    // The turn by 45 degrees leaves `widthMax` and `heightMax` at the unturned 40 by 20. Only
    // `custHeight` was set, so it stays 7, while `custWidth` takes the view's width.
    EXPECT_EQ((Point{turned->widthMax, turned->heightMax}), (Point{40, 20}));
    EXPECT_EQ((Point{turned->custWidth, turned->custHeight}), (Point{turned->width(), 7}));

    const auto firstContainer = turned->container;
    // A second `create` must replace the container and not add to it, or the old one would stay
    // among the children.
    turned->create(true);
    EXPECT_TRUE(firstContainer->disposed());
    EXPECT_EQ(turned->numChildren(), 2);
}

TEST(Views, ACompositeFindsAndDestroysItsChildren) {
    TestWorld world;
    const auto composite = make<CompositeView>();
    const auto longer = make<ProbeElement>(), exact = make<ProbeElement>();
    // The longer id is added first, so a search that accepted a mere prefix would return the wrong
    // child below.
    longer->id = "scoreTF2";
    exact->id = "scoreTF";
    for (const auto& child : {longer, {}, exact})
        composite->add(child);
    composite->createComposite();
    EXPECT_EQ(exact->parent(), composite->container.get());
    EXPECT_FALSE(appFacade().isObjectExistsOnStage(*exact));
    EXPECT_EQ(composite->getChildById("scoreTF"), longer.get());
    EXPECT_EQ(composite->getChildByClassName(""), nullptr);

    // `remove` with `true` destroys the child as well. The composite must then forget it, and must
    // ignore its own second `destroy`, or a count would reach 2.
    composite->remove(*longer, true);
    composite->destroy(true);
    composite->destroy(true);
    EXPECT_EQ(longer->timesDestroyed, 1);
    EXPECT_EQ(exact->timesDestroyed, 1);
    EXPECT_THROW(make<ComponentView>()->getAllChildren(), std::logic_error);
}

TEST(Views, ACompositeMayAddAllItsChildrenAtOnce) {
    TestWorld world;
    for (const bool ownContainer : {true, false}) {
        const auto composite = make<CompositeView>();
        const auto child = make<ProbeElement>();
        composite->add(child);
        composite->addElementsMode = AddElementsMode::Immediately;
        composite->isOwnContainer = ownContainer;
        composite->create(true);
        // No tick runs before this check, so the child must be in place when `create` returns.
        // Without a container of its own, the composite puts the child straight into the layer.
        EXPECT_EQ(child->parent(), ownContainer ? composite->container.get() : world.root().layer(Layer::GamePlay1));
    }
}

TEST(Views, AButtonStaysInTheFirstLayerAndInNoLiveList) {
    TestWorld world;
    const auto views = ScreensManager::getCompletedScreenElements(GameIDs::POPUP_CHOOSE_MODE);
    const auto found =
        std::ranges::find_if(views, [](const ViewPtr& view) { return dynamic_cast<ButtonGame*>(view.get()); });
    ASSERT_NE(found, views.end());
    IViewObject& button = **found;
    // Counted before the type is set, so that joining the list at the setter or at `create` would
    // both show.
    const std::size_t platforms = StorageObjects::getInstance().arrPlatforms.size();

    button.setContType(Layer::Interface);
    button.setTypeObject(TypeObject::Platform);
    button.create(true);

    EXPECT_EQ(button.contType(), Layer::GamePlay1);
    EXPECT_EQ(button.typeObject(), TypeObject::None);
    EXPECT_EQ(button.display().parent(), world.root().layer(Layer::GamePlay1));
    EXPECT_EQ(StorageObjects::getInstance().arrPlatforms.size(), platforms);
    button.destroy(true);
}

TEST(Views, ATextFieldStaysInTheInterfaceAndInNoLiveList) {
    TestWorld world;
    TextFieldGame label(100, 20, "label");
    label.setTypeObject(TypeObject::Platform);
    EXPECT_EQ(label.typeObject(), TypeObject::None);
    EXPECT_EQ(label.contType(), Layer::Interface);
}

TEST(ScreenBuilder, BuildsWhatALayoutNamesAndSkipsTheRest) {
    // Six children give three views. The `IconFly` called `buttonClose` becomes a button, while
    // the `TextField` stays a text field although its name starts with "button" too.
    TestWorld world({.layouts = {{"Mixed",
                                  {{"UnitRockBall", 10, 20, "stone", 90},
                                   {"PlatformWater", 0, 0, "instance4"},
                                   {"PlatformNowhere", 0, 0, "noPictures"},
                                   {"UnitHeroWalk", 0, 0, "noClass"},
                                   {"IconFly", 0, 0, "buttonClose"},
                                   {"TextField", 0, 0, "buttonLabel"}}}}});

    const auto views = ScreensManager::getCompletedScreenElements("Mixed");

    ASSERT_EQ(views.size(), 3u);
    auto& stone = dynamic_cast<LevelElement&>(*views[0]);
    EXPECT_EQ(stone.id, "stone");
    EXPECT_EQ(stone.position(), (Point{10, 20}));
    // The layout gives degrees and the view keeps radians, so 90 becomes pi / 2.
    EXPECT_DOUBLE_EQ(stone.rotation, std::numbers::pi / 2);
    EXPECT_EQ(stone.modelAs<UnitModel>()->id, "UnitRockBall");
    EXPECT_FALSE(appFacade().isObjectExistsOnStage(stone));
    EXPECT_TRUE(dynamic_cast<ButtonGame*>(views[1].get()));
    EXPECT_TRUE(dynamic_cast<TextFieldGame*>(views[2].get()));
    // Three children are dropped but only two messages are logged, so one of them is skipped in
    // silence.
    EXPECT_EQ(world.host.timesLogged("skips its child"), 2);
    EXPECT_THAT(ScreensManager::getCompletedScreenElements("Absent"), ElementsAre());
}

TEST(Imports, ResolvesLayoutClassesWithoutAProgram) {
    // A layout name loses its `Asset`, and a final digit if need be:
    // `AssetPopUpDefaultBackGround2` finds `PopUpDefaultBackGround`, while the 8 inside
    // `Platform8Water` stays. "A" is shorter than the prefix and must simply find nothing.
    const auto resolved = [](std::string_view name) {
        const Imports::Class* found = Imports::get().findForLayout(name);
        return found ? found->name : "none";
    };
    EXPECT_EQ(resolved("AssetPlatform8Water"), "Platform8Water");
    EXPECT_EQ(resolved("AssetIconFruit"), "IconFruit");
    EXPECT_EQ(resolved("AssetPopUpDefaultBackGround2"), "PopUpDefaultBackGround");
    EXPECT_EQ(resolved("AssetAnimationHitHero"), "none");
    EXPECT_EQ(resolved("A"), "none");
}

TEST(Imports, EveryClassCanBeCreatedByNameAndHasItsPictures) {
    TestWorld world;
    std::map<ViewFamily, int> counts;
    for (const auto& [name, viewClass] : Imports::get().classes()) {
        SCOPED_TRACE(name);
        ++counts[viewClass.family];
        const auto view = Imports::create(viewClass.family, {name, make<UnitModel>()});
        ASSERT_TRUE(view);
        view->create(true);
        EXPECT_EQ(view->className, name);
        EXPECT_TRUE(appFacade().isObjectExistsOnStage(*view));
        // Pictures are demanded only of these two families and of views that ask for content; the
        // others may have none.
        const bool isPlaced =
            viewClass.family == ViewFamily::Platforms || viewClass.family == ViewFamily::SimpleElements;
        if (isPlaced || view->needGetContent) {
            EXPECT_FALSE(ScreensManager::getGameElementFrames(name).empty());
        }
        view->destroy(true);
    }
    // Fixed totals notice a class that drops out of the table, which the loop alone would pass
    // over. A class added to one of these families needs its number raised here.
    EXPECT_EQ(counts[ViewFamily::Platforms], 72);
    EXPECT_EQ(counts[ViewFamily::SimpleElements], 23);
    EXPECT_EQ(counts[ViewFamily::Animations], 8);
}

class Panels : public testing::Test {
protected:
    Panels() {
        world.settle();
        // `bodyAs` gives null for a body of another type, so one listener can sort the numbers
        // from the modes and ignore the rest.
        showProbe()->onNotification = [this](const Notification& notification) {
            if (const auto* step = notification.bodyAs<int>())
                steps.push_back(*step);
            if (const auto* mode = notification.bodyAs<GameMode>())
                chosen = *mode;
        };
    }

    // Takes the last child of the interface layer for the new panel, so nothing else may be added
    // there in between. Gives null when that child is not a `Panel`, which the tests assert first.
    std::shared_ptr<Panel> open(NotificationsConsts name, std::string_view layout) {
        appFacade().sendNotification(name, PopUpBody{.popUp = layout, .p = {400, 100}});
        return std::dynamic_pointer_cast<Panel>(world.root().layer(Layer::Interface)->children().back());
    }

    // The bounds are taken relative to the root, where the tap is aimed. The panel must have a
    // button with this id, as the pointer is not checked.
    void press(const Panel& panel, std::string_view button) {
        world.tap(panel.getChildById(button)->display().getBounds(&world.root()).centre());
    }

    std::vector<int> steps;
    std::optional<GameMode> chosen;
    // Declared last so that it is destroyed first, while `steps` and `chosen`, which the listener
    // writes to, still exist.
    TestWorld world;
};

TEST_F(Panels, APopUpHoldsTheClockUntilAPressClosesIt) {
    const auto popUp = open(NotificationsConsts::CREATE_POPUP, GameIDs::POPUP_CHOOSE_MODE);
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(GlobalTimer::getInstance().isPaused);
    EXPECT_GT(popUp->getChildById("bg")->display().width(), 0);
    EXPECT_EQ(dynamic_cast<ButtonGame&>(*popUp->getChildById("buttonSurvive")).text(), "Survive");

    press(*popUp, "buttonSurvive");

    EXPECT_EQ(chosen, GameMode::Survive);
    EXPECT_TRUE(popUp->disposed());
    EXPECT_FALSE(GlobalTimer::getInstance().isPaused);
}

TEST_F(Panels, AMenuLeavesTheClockRunning) {
    const auto menu = open(NotificationsConsts::CREATE_MENU, GameIDs::MENU_GAME);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(GlobalTimer::getInstance().isPaused);

    // The level buttons leave the menu open, and `buttonReturn` closes it without sending a
    // number, so it has to come last.
    for (const char* button : {"buttonLevelDown", "buttonLevelUp", "buttonReturn"})
        press(*menu, button);

    EXPECT_THAT(steps, ElementsAre(-1, 1));
    EXPECT_TRUE(menu->disposed());
}

} // namespace

} // namespace scurrabel
