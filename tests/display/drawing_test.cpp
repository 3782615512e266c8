/*
 * Draws atlases, clips, text, bitmap fonts and particles in the simulated scene and measures the
 * result, often in screenshots. A stage unit is two screen pixels, so bounds in units double in
 * the shots. Clips and particle systems are added to the animation clock, which the simulation's
 * frames advance.
 */
#include "display/scene.h"

#include "display/bitmap_font.h"
#include "display/movie_clip.h"
#include "display/particle_system.h"
#include "display/text_field.h"
#include "display/text_picture.h"
#include "display/texture_atlas.h"
#include "runtime/parse.h"

namespace scurrabel {
namespace {

/// The bounds, in screen pixels, of everything that is not the black background.
Rect litArea(Bitmap shot) {
    // Black becomes clear and the rest opaque, so `visibleBounds` measures by colour; the shot
    // comes by value and may be changed.
    for (Pixel& pixel : shot.pixels())
        pixel.a = pixel == Pixel::of(0x000000) ? 0 : 255;
    return shot.visibleBounds();
}

TEST_F(Scene, AnAtlasGivesTrimmedFramesInNameOrderAndIsDrawnInOneCall) {
    const XmlDocument description = parseXml(R"(<TextureAtlas>
        <SubTexture name="Run0001" x="0" y="0" width="8" height="8" frameX="4" frameY="0" frameWidth="6" frameHeight="6" density="2"/>
        <SubTexture name="Run0000" x="8" y="0" width="4" height="6" frameX="-2" frameY="-3" frameWidth="10" frameHeight="12"/>
        <SubTexture name="Rope0000" x="0" y="8" width="5" height="5"/></TextureAtlas>)");
    const TextureAtlas atlas(plain(16, 16), description->document_element());
    const auto clip = root->addChild(make<MovieClip>(atlas.getTextures("Run")));
    clip->moveTo({10, 10});
    ASSERT_EQ(clip->numFrames(), 2);
    EXPECT_EQ(clip->bounds(), (Rect{10, 10, 10, 12}));
    // The frame's offsets of 2 and 3 put the picture at (12, 13), and its 4 by 6 units double to 8
    // by 12 pixels.
    EXPECT_EQ(litArea(simulation.screenshot()), (Rect{24, 26, 8, 12}));

    clip->setCurrentFrame(1);
    // Density 2 halves it all: a frame of 3 by 3, and a picture of 4 by 4 that starts 2 units to
    // its left.
    EXPECT_EQ(clip->bounds(), (Rect{10, 10, 3, 3}));
    EXPECT_EQ(litArea(simulation.screenshot()), (Rect{16, 20, 8, 8})) << "it overhangs its frame";

    // Its other texture would split the run between the two atlas images if it were drawn; at x
    // 300 it lies outside the 200 units.
    root->addChild(make<Image>(plain(4, 4)))->x = 300;
    root->addChild(make<Image>(atlas.getTexture("Rope0000")));
    simulation.screenshot();
    EXPECT_EQ(nativeStage().drawCalls(), 1) << "what is off the screen does not split the run";
}

TEST_F(Scene, AClipPlaysAtItsOwnRateUntilItIsDisposed) {
    const auto clip = make<MovieClip>(Textures(3, plain(1, 1)), 12);
    int rounds = 0;
    clip->addEventListener(Event::COMPLETE, *root, [&] { ++rounds; });
    glimmet.animationClock().add(*clip);
    simulation.frames(35);
    // At 60 frames a second, 35 frames play 7 pictures: two rounds of three and one more.
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->loop = false;
    simulation.frames(60);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->dispose();
    EXPECT_FALSE(glimmet.animationClock().contains(*clip));
}

TEST_F(Scene, TextWrapsShrinksAlignsAndTakesItsFilters) {
    const auto inked = [](std::string_view text, const TextStyle& style) {
        const TextPicture picture = renderText(text, {100, 60}, style, 1);
        return Matrix::translation(picture.origin.x, picture.origin.y).apply(picture.bitmap.visibleBounds());
    };
    const Rect box{0, 0, 100, 60};
    const Rect word = inked("Гра", {.fontSize = 20});
    EXPECT_NEAR(word.centre().x, 50, 2);
    EXPECT_NEAR(inked("Гра", {.fontSize = 20, .hAlign = Align::End}).right(), 100, 3);
    EXPECT_GT(inked("Гра гра гра гра", {.fontSize = 20}).height, word.height + 15);
    EXPECT_GT(inked("Налаштування", {.fontSize = 40}).width, 100);
    const Rect shrunk = inked("Налаштування гри", {.fontSize = 40, .autoScale = true});
    // Uniting with the box changes nothing only if the text lies inside it.
    EXPECT_EQ(shrunk.united(box), box);
    EXPECT_NEAR(inked("Гра", {.fontSize = 20, .filters = {{.blur = 4, .strength = 8}}}).width, word.width + 8, 2);
    const TextFilter shadow{.kind = TextFilter::Kind::DropShadow, .distance = 6, .angle = 90};
    EXPECT_NEAR(inked("Гра", {.fontSize = 20, .filters = {shadow}}).bottom(), word.bottom() + 6, 1);
}

TEST_F(Scene, TextIsRenderedForTheRealScreenAndOnlyWhenItChanges) {
    const auto field = root->addChild(make<TextField>(200, 100, "Ї", TextStyle{.fontSize = 30, .color = 0xFFFFFF}));
    const double tall = renderText("Ї", {200, 100}, field->style(), 2).bitmap.visibleBounds().height;
    EXPECT_EQ(litArea(simulation.screenshot()).height, tall);

    // The next texture is refused, which shows whether one is made: equal text and a move need
    // none, a new letter does.
    simulation.host.graphics().texturesToRefuse = 1;
    field->setText("Ї");
    field->x += 5;
    EXPECT_NO_THROW(simulation.screenshot());
    field->setText("Я");
    EXPECT_THROW(simulation.screenshot(), std::runtime_error);
}

TEST_F(Scene, ABitmapFontSetsItsGlyphsWithKerning) {
    const XmlDocument description = parseXml(R"(<font><info face="Blocks" size="10"/><common lineHeight="10"/>
        <chars><char id="65" x="0" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="8"/></chars>
        <kernings><kerning first="65" second="65" amount="-1"/></kernings></font>)");
    registerBitmapFont({*plain(8, 8), description->document_element()});
    root->addChild(make<TextField>(
        200, 100, "A?A",
        TextStyle{
            .fontName = "Blocks", .fontSize = 20, .color = 0xFF0000, .hAlign = Align::Start, .vAlign = Align::Start}));
    const Bitmap shot = simulation.screenshot();
    // Size 20 doubles the font's 10. The first A starts at 1 × 2 units, or pixel 4; the second
    // starts at (8 - 1 + 1) × 2 = 16 and ends at 28, or pixel 56. The unknown ? takes no room and
    // does not break the kerning.
    EXPECT_EQ(litArea(shot), (Rect{4, 8, 52, 32}));
    EXPECT_EQ(shot.at(10, 20), Pixel::of(0xFF0000));
}

TEST_F(Scene, ParticlesFlyForTheirLifespanAndThenTheSystemCompletes) {
    const XmlDocument description = parseXml(R"(<emitter><maxParticles value="20"/><duration value="1"/>
        <particleLifespan value="0.5"/><speed value="100"/><startParticleSize value="4"/><finishParticleSize value="4"/>
        <startColor red="1" alpha="1"/><finishColor red="1" alpha="1"/></emitter>)");
    const auto sparks = root->addChild(make<ParticleSystem>(description->document_element(), plain(2, 2)));
    sparks->emitter = {20, 50};
    int completions = 0;
    sparks->addEventListener(Event::COMPLETE, *root, [&] { ++completions; });
    glimmet.animationClock().add(*sparks);
    sparks->start();
    simulation.frames(50);
    EXPECT_NEAR(sparks->numParticles(), 20, 2);
    // A particle lives half a second at speed 100, so it gets 50 units away from the emitter at
    // 20.
    EXPECT_NEAR(litArea(simulation.screenshot()).right(), 2 * (20 + 50), 8);
    simulation.frames(60);
    // Emission ends after 1 second and the last particles die at about 1.5, before these 110
    // frames, or 1.83 seconds, are over.
    EXPECT_EQ(sparks->numParticles(), 0);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace scurrabel
