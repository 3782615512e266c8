/*
 * Checks how assets are loaded, looked up and measured, from atlas images and symbol packages to
 * particles, bitmap fonts and layouts. Fixture tests put files into the options or depositaries
 * into the configuration, launch the game, and then query its manager or a depositary made by
 * load. The last two tests need no game and call the image decoder and the layout writer and
 * reader directly.
 */
#include "framework/small_game.h"

#include "display/bitmap_font.h"
#include "display/glimmet.h"
#include "framework/depositary/atlas_depositary.h"
#include "framework/depositary/compressed_image.h"
#include "framework/depositary/depositary_manager.h"
#include "framework/depositary/font_depositary.h"
#include "framework/depositary/particle_depositary.h"
#include "framework/depositary/symbols.h"
#include "framework/depositary/virtual/layout_writer.h"
#include "support/art.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

using namespace std::string_literals;

/// 3 x 1 pixels: opaque red, clear blue, and a step from the first towards the second.
const std::string compressedFile = "SBC3\3\0\1\0"s + "\xFF\0\x88\0\0\0\0\0"s + "\0\xF8\x1F\0\x24\0\0\0"s;

struct Depositaries : SmallGame {
    // Waits a bounded time and hands the depositary back even when loading did not complete, so
    // callers have to check completed() themselves.
    std::shared_ptr<ZelkinGameFrameworkAbstractAtlasDepositary> load(AtlasSources sources) {
        const auto depositary = make<ZelkinGameFrameworkAbstractAtlasDepositary>("extra", std::move(sources));
        game->until([&] { return depositary->completed(); }, 30);
        return depositary;
    }
};

// The logo region is in atlases a, b and c, which makes the order of search visible: a belongs to
// "forms", the first depositary, and c to "game".
TEST_F(Depositaries, LookupsTryTheNamedOneAndThenAllInOrder) {
    launch();
    const auto& assets = framework().depositary();
    const TexturePtr firstLogo = assets.getAtlasses("forms").at(0)->getTexture("AssetLogo0000");
    EXPECT_EQ(assets.getTexture({}, "AssetLogo0000"), firstLogo);
    EXPECT_NE(assets.getTexture("game", "AssetLogo0000"), firstLogo);
    // A single texture asked of an unknown depositary is still searched for in the others, whereas
    // getTextures below throws for an unknown name.
    EXPECT_EQ(assets.getTexture("unknown", "AssetLogo0000"), firstLogo);
    // Hero exists only in "game", so a known depositary without a match passes the search on.
    EXPECT_EQ(assets.getTextures("forms", "Hero").size(), 1u);
    // Split0000 is in atlas a and Split0001 in atlas b. Getting one texture shows that a sequence
    // is not joined across atlases.
    EXPECT_EQ(assets.getTextures({}, "Split").size(), 1u);
    EXPECT_THROW(assets.getTextures("unknown", "Hero"), std::out_of_range);
    EXPECT_EQ(assets.getMedia("unknown", "Bang")->className(), "Bang");
    EXPECT_FALSE(assets.getMedia("media", "Whisper"));
    EXPECT_EQ(timesLogged("getMedia('Whisper') Media is not exist"), 1);

    // No atlas description lists this symbol. It is drawn from dep/symbols.pack, and 11 is the
    // width of its hint rectangle.
    EXPECT_EQ(assets.getTextures({}, "AssetPreloader").at(0)->width(), 11);
    EXPECT_EQ(timesLogged("system Ok!"), 1);
    EXPECT_FALSE(assets.getVirtualDisplayObjectByName("AssetPreloader"));
    // Its layout entry has a type but no children, and such an entry counts as not found.
    EXPECT_FALSE(assets.getVirtualDisplayObjectByName("Childless"));
}

// Each image has a width that tells its source. Images already in memory (5, 3, 9) come before
// those fetched by address (7, 3), whatever their place in the list, and the undecodable one is
// dropped without failing the load.
TEST_F(Depositaries, EveryKindOfAtlasImageLoads) {
    Bundle packaged;
    packaged.add("img", pngFile(7, 7));
    options.files["image.pack"] = packaged.serialise();
    options.files["image.atf"] = compressedFile;
    launch();
    const XmlDocument description = parseXml(atlasFile({"Region"}));
    const std::string png = pngFile(5, 5);
    const auto depositary =
        load({.descriptions = {"a.xml", "b.xml", description, description, description, description},
              .images = {"image.pack", "image.atf", EmbeddedImage{png}, EmbeddedImage{"junk"},
                         EmbeddedCompressedImage{compressedFile}, Bitmap(9, 9)}});
    ASSERT_TRUE(depositary->completed());
    std::vector<double> widths;
    for (const TextureAtlas& atlas : depositary->getAtlases())
        widths.push_back(atlas.texture()->width());
    EXPECT_THAT(widths, ElementsAre(5, 3, 9, 7, 3));

    // An address that cannot be loaded is different: the depositary stays incomplete and the
    // host's failure text names the image.
    EXPECT_FALSE(load({.descriptions = {"a.xml"}, .images = {"image.gif"}})->completed());
    EXPECT_THAT(game->host.failure.value_or(""), testing::HasSubstr("image.gif"));
}

// The normal image is 40 wide and the low one 20, so the width shows which was used. With one
// refusal the rebuild succeeds. With two, the low image is refused as well and the load fails
// under its name, with no third attempt.
TEST_F(Depositaries, ARefusedTextureBringsOneRebuildFromTheLowImages) {
    options.files["low.png"] = pngFile(20, 10);
    launch();
    const AtlasSources sources{.descriptions = {"a.xml"}, .images = {"x2/a.png"}, .lowImages = {"low.png"}};
    game->host.graphics().texturesToRefuse = 1;
    const auto rebuilt = load(sources);
    EXPECT_TRUE(rebuilt->completed());
    EXPECT_EQ(rebuilt->getAtlases().at(0).texture()->width(), 20);

    game->host.graphics().texturesToRefuse = 2;
    EXPECT_FALSE(load(sources)->completed());
    EXPECT_THAT(game->host.failure.value_or(""), testing::HasSubstr("low.png"));
}

TEST_F(Depositaries, AStructurePackageGivesSymbolsLayoutsAndTrimmedFrames) {
    options.files["structure.pack"] = artOf(R"(<g id="AssetDot">
        <g data-frame=""><rect x="3" width="4" height="4"/><rect width="20" height="20" fill-opacity="0"/></g>
        <g data-frame=""/></g>)")
                                          .bundle({"AssetDot"});
    launch();
    // The first address has no file and the second is not a package, yet neither keeps the third
    // from loading.
    const auto depositary = load({.structureAddresses = {"missing.pack", "a.xml", "structure.pack"}});
    // The symbol is found although its name here has a prefix before the dot.
    const std::vector<Bitmap> frames = depositary->getBitmapDatas("art.AssetDot");
    ASSERT_EQ(frames.size(), 2u);
    // The clear 20 x 20 rectangle adds nothing to the frame, which is trimmed to the 4 pixel
    // square. An empty frame still yields a bitmap 1 pixel wide.
    EXPECT_EQ(frames[0].width(), 4);
    EXPECT_EQ(frames[1].width(), 1);
    // AssetPreloader is not in structure.pack, but can still be built as a display object. The
    // bitmap lookup does not reach it.
    EXPECT_TRUE(depositary->getDisplayObjectByName("AssetPreloader"));
    EXPECT_FALSE(depositary->getBitmapDataByName("AssetPreloader"));

    EXPECT_TRUE(depositary->getVirtualDisplayObjectByName("AssetPreloader"));
    // Generating a structure limits the virtual lookups to the names given: AssetPreloader, found
    // just before, is gone afterwards, and the unknown name is passed over.
    depositary->generateVirtualStructure({"AssetDot", "AssetUnknown"});
    EXPECT_EQ(depositary->getVirtualDisplayObjectByName("AssetDot")->totalFrames(), 2);
    EXPECT_FALSE(depositary->getVirtualDisplayObjectByName("AssetPreloader"));
}

TEST_F(Depositaries, ParticlesAndFontsAreReadyAtOnce) {
    const std::string png = pngFile(4, 4);
    // The factories capture png by reference, so it has to outlive the launch that runs them.
    configuration.depositaries.push_back(
        {"sparks", [&] {
             return make<ZelkinGameFrameworkAbstractParticleDepositary>(
                 "sparks",
                 "<emitter><maxParticles value='5'/><particleLifeSpan value='0.1'/><duration value='0.1'/></emitter>",
                 png, ParticleOverrides{{"maxParticles", 9}});
         }});
    configuration.depositaries.push_back({"font", [&] {
                                              return make<ZelkinGameFrameworkAbstractFontDepositary>(
                                                  "<font><info face='Tiny' size='4'/></font>", png);
                                          }});
    launch();
    EXPECT_NE(findBitmapFont("Tiny"), nullptr);
    EXPECT_EQ(framework().depositary().getParticle("sparks")->maxParticles(), 9);
    EXPECT_EQ(framework().depositary().getParticle("smoke"), nullptr);

    // Overrides given in the call replace the stored ones and are not merged with them, so
    // maxParticles falls back from 9 to the 5 of the description.
    const auto sparks = framework().depositary().getParticle("sparks", ParticleOverrides{{"duration", 0.2}}, true);
    EXPECT_EQ(sparks->maxParticles(), 5);
    // The emitter has to be both on the display list and on the animation clock. It emits for 0.2
    // s and a particle lives 0.1 s, so 60 frames are ample for it to end, dispose itself and leave
    // its parent.
    framework().formContainer()->addChild(sparks)->start();
    framework().glimmet()->animationClock().add(*sparks);
    game->frames(60);
    EXPECT_TRUE(sparks->disposed());
    EXPECT_EQ(sparks->parent(), nullptr);
}

// The third pixel lies a third of the way from red to blue: 255 x 2/3 = 170 and 255 / 3 = 85.
// Every shorter prefix, the empty one included, must yield nothing.
TEST(CompressedImage, DecodesWholeFilesOnly) {
    const Bitmap bitmap = decodeCompressedImage(compressedFile).value();
    EXPECT_THAT(std::vector(bitmap.pixels().begin(), bitmap.pixels().end()),
                ElementsAre(Pixel{255, 0, 0, 255}, Pixel{0, 0, 255, 0}, Pixel{170, 0, 85, 218}));
    for (std::size_t size = 0; size < compressedFile.size(); ++size)
        EXPECT_FALSE(decodeCompressedImage(compressedFile.substr(0, size)));
}

TEST(Layouts, ReadBackWhatTheWriterMeasured) {
    const LayoutDocument layouts = parseLayouts(generateVirtualStructure(artOf(R"svg(
        <g id="AssetBox"><rect x="-8" y="-4" width="30" height="10"/></g>
        <g id="AssetScene">
          <use href="#AssetBox" data-name="twin"/>
          <use href="#AssetBox" data-name="twin" transform="translate(100 50) rotate(90) scale(2)"/>
          <use href="#AssetBox"/>
          <use href="#AssetBox" data-param-className="Crate"/>
          <g data-name="tuned" data-param-speed="3"><use href="#AssetBox" data-name="hidden"/></g>
          <text data-name="label" data-box="0 0 80 20" fill="#102030" data-shadow="#000000 0.5 2 3 45">Hi</text>
        </g>)svg"),
                                                                         {"AssetScene", "AssetUnknown"}));
    // Only the symbol asked for gets an entry. AssetBox is merely measured inside it, and the
    // unknown name is skipped.
    ASSERT_EQ(layouts->size(), 1u);
    const auto scene = VirtualDisplayObject::cloneByObject({layouts, &layouts->at("AssetScene")});
    // Six elements are drawn but five are kept: the use with neither a name nor a parameter is
    // left out, which puts Crate at index 2.
    ASSERT_EQ(scene.childrens().size(), 5u);

    // Of two children with the same name the later one is returned. Its position is the
    // translation plus the box's own corner, neither scaled nor turned: 100 - 8 = 92 and 50 - 4 =
    // 46. The size is scaled but taken before rotation: 30 x 2 = 60 and 10 x 2 = 20.
    const VirtualDisplayObject& twin = *scene.getChildrenByName("twin");
    EXPECT_THAT((std::vector{twin.dxX(), twin.dyY(), twin.width(), twin.height(), twin.rotation()}),
                ElementsAre(92, 46, 60, 20, 90));
    // NaN marks a font size that was not given, as this child is no text.
    EXPECT_TRUE(std::isnan(twin.fontSize()));
    EXPECT_EQ(scene.childrens()[2].params().at("className"), "Crate");
    EXPECT_THAT(scene.getChildrenByName("tuned")->childrens(), IsEmpty());
    EXPECT_THAT(VirtualDisplayObject::cloneByObject(parseLayouts(R"({"t": 3, "ch": [{"t": 1}]})")).childrens(),
                IsEmpty());

    const VirtualDisplayObject& label = *scene.getChildrenByName("label");
    EXPECT_EQ(label.text(), "Hi");
    EXPECT_EQ(label.fontColor(), 0x102030u);
    EXPECT_EQ(label.fontFilters().at(0).kind, TextFilter::Kind::DropShadow);
    // The angle is the last number of data-shadow.
    EXPECT_EQ(label.fontFilters().at(0).angle, 45);
}

} // namespace

} // namespace scurrabel
