/*
 * Builds sprites from small SVG symbols and checks by screenshot and touch that named parts stay
 * live: a child that moves under a clip, and a button with two states.
 */
#include "display/scene.h"

#include "display/button.h"
#include "display/symbol_sprite.h"
#include "support/art.h"

namespace scurrabel {
namespace {

TEST_F(Scene, ASymbolsChildSlidesBehindItsWindowAndBetweenItsShapes) {
    const SymbolLibrary art = artOf(R"svg(<clipPath id="slot"><rect x="10" width="80" height="20"/></clipPath>
        <g id="AssetBar"><rect width="100" height="20" fill="#0000ff"/>
          <g clip-path="url(#slot)"><g data-name="begun"><rect width="80" height="20" fill="#00ff00"/></g></g>
          <rect x="20" width="10" height="20" fill="#ff0000"/></g>)svg");
    const auto bar = root->addChild(make<SymbolSprite>(*art.create("AssetBar"), 2));
    bar->x = 50;
    DisplayObject& begun = *bar->getChildByName("begun");
    EXPECT_EQ(begun.width(), 80);
    // The window stays at 10 to 90 while the green moves to -30 to 50, so green shows from 10 to
    // 50, with the red shape on top from 20 to 30 and blue elsewhere.
    begun.x = -30;

    const Bitmap shot = simulation.screenshot();
    const std::pair<int, Color> colours[] = {{-5, 0x000000}, {5, 0x0000FF},  {15, 0x00FF00},
                                             {25, 0xFF0000}, {45, 0x00FF00}, {55, 0x0000FF}};
    for (const auto& [x, colour] : colours)
        EXPECT_EQ(shot.at((50 + x) * 2, 10), Pixel::of(colour)) << x;
}

TEST_F(Scene, ASymbolsButtonIsPressedWhereItIsDrawn) {
    const SymbolLibrary art = artOf(R"svg(<g id="AssetDialog"><g data-name="ok" transform="translate(100 50)">
        <circle data-state="up" r="10" fill="#00ff00"/><circle data-state="down" r="8" fill="#ff0000"/></g></g>)svg");
    int presses = 0;
    const auto dialog = root->addChild(make<SymbolSprite>(*art.create("AssetDialog"), 2));
    dialog->getChildByName("ok")->addEventListener(Event::TRIGGERED, *dialog, [&] { ++presses; });

    // About 7 units from the centre, so within both circles.
    simulation.touch(TouchPhase::Began, {95, 45});
    simulation.frames();
    const Bitmap shot = simulation.screenshot();
    EXPECT_EQ(shot.at(200, 100), Pixel::of(0xFF0000));
    // 9 units from the centre: inside the up circle of 10 but outside the down one of 8, so black
    // shows that the up picture is gone.
    EXPECT_EQ(shot.at(182, 100), Pixel::of(0x000000));
    simulation.touch(TouchPhase::Ended, {95, 45});
    simulation.frames();
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace scurrabel
