/*
 * Checks how the grid finds cells by point and by neighbour, how the hero's clip is swapped and
 * its vertical movement remembered, and where a mode button stops taking touches. The tests run on
 * a flat course; the grid under test is a separate one, filled by `init` and emptied by `clear`.
 */
#include "support/test_run.h"
#include "world/controller/managers/tiles_manager.h"
#include "world/model/global_settings.h"
#include "world/view/additional/tile.h"
#include "world/view/play_interface/play_interface.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

std::string idOf(const Tile* tile) {
    return tile ? tile->id : "none";
}

TEST(Cells, APointHasACellOnlyInsideTheGridAndNeighboursStopAtItsEdges) {
    TestRun run(flatCourse());
    TilesManager grid;
    grid.init();

    // Cells are 64 px square and named row first: y 703.9 lies in row 10 and x 383.9 in column 5.
    // The far edges, 384 and 704, are already outside. NaN fails every comparison, so the range
    // check must refuse it rather than let it through.
    const struct {
        Point point;
        const char* cell;
    } points[] = {
        {{0, 0}, "0_0_tile"},  {{63.9, 64}, "1_0_tile"}, {{383.9, 703.9}, "10_5_tile"}, {{384, 100}, "none"},
        {{-0.1, 100}, "none"}, {{100, 704}, "none"},     {{100, -0.1}, "none"},         {{NAN, 100}, "none"},
    };
    for (const auto& [point, cell] : points)
        EXPECT_EQ(idOf(grid.getTileByCoords(point.x, point.y)), cell) << point.x << ", " << point.y;

    Tile* corner = grid.getTileByCoords(0, 0);
    EXPECT_EQ(idOf(grid.getTileRelativelyCurrentTile(corner, TileDir::Bottom, 10)), "10_0_tile");
    EXPECT_EQ(idOf(grid.getTileRelativelyCurrentTile(corner, TileDir::Right, 5)), "0_5_tile");
    // Row 10 is the last, so 11 steps down from row 0 leave the grid.
    EXPECT_EQ(idOf(grid.getTileRelativelyCurrentTile(corner, TileDir::Bottom, 11)), "none");
    EXPECT_EQ(idOf(grid.getTileRelativelyCurrentTile(corner, TileDir::Top)), "none");
    EXPECT_EQ(idOf(grid.getTileRelativelyCurrentTile(corner, TileDir::Left)), "none");
    EXPECT_EQ(idOf(grid.getTileRelativelyCurrentTile(nullptr, TileDir::Right)), "none");

    grid.clear();
    EXPECT_EQ(idOf(grid.getTileByCoords(0, 0)), "none");
    // Clearing an empty grid again must also work.
    grid.clear();
}

TEST(UnitClips, ASwapStartsAfreshAtItsOwnOffset) {
    TestRun run(flatCourse());
    Unit& hero = run.hero();
    hero.setNewContent(GameIDs::HERO_ANIMATION_PARASHUTE, false, {0, -55});
    run.frames(3);
    // The same clip as before, so frame 0 shows that a swap restarts it even when the id does not
    // change.
    hero.setNewContent(GameIDs::HERO_ANIMATION_PARASHUTE, true, {25, -10});
    EXPECT_EQ(hero.content->currentFrame(), 0);
    EXPECT_EQ(hero.content->position(), (Point{25, -10}));
    EXPECT_TRUE(hero.stopOnEndOfContentFrame);

    hero.deleteCurrentContent();
    EXPECT_EQ(hero.height(), 0);
    hero.setNewContent(GameIDs::HERO_ANIMATION_WALK);
    EXPECT_GT(hero.height(), 0);

    const double y = hero.y;
    hero.setY(y - 1);
    // Higher means the greater number: after a move up the screen from y to y - 1, the previous y
    // was the larger. Setting an equal y clears both answers.
    EXPECT_TRUE(hero.isYprewHigher());
    hero.setY(y);
    EXPECT_TRUE(hero.isYprewLower());
    hero.setY(y);
    EXPECT_FALSE(hero.isYprewHigher() || hero.isYprewLower());
}

// The mode buttons are out of reach for a hero that is sinking, but the keys are not.
TEST(ModeButtons, ATouchIsRefusedBelowTheFloorLineAndAKeyIsNot) {
    const struct {
        double y;
        // The line itself still accepts a touch; one pixel below it the touch is refused.
        ModeId byTouch;
    } heights[] = {{GlobalSettings::limit_bot_y, ModeId::Borov}, {GlobalSettings::limit_bot_y + 1, ModeId::None}};
    for (const auto& [y, byTouch] : heights) {
        SCOPED_TRACE(y);
        TestRun run(quickCharge(flatCourse()));
        ASSERT_TRUE(run.until([&] { return run.engine().isModeReady(ModeId::Borov); }));
        const Point button = run.widget(modeWidgetName(ModeId::Borov))->bounds().centre();

        run.hero().setY(y);
        run.touch(TouchPhase::Began, button);
        run.touch(TouchPhase::Ended, button);
        EXPECT_EQ(run.hero().currMode, byTouch);
        run.stroke('2');
        // At the first height the touch has already started the mode and the key leaves it on; at
        // the second the key alone starts it.
        EXPECT_EQ(run.hero().currMode, ModeId::Borov);
    }
}

} // namespace
} // namespace scurrabel
