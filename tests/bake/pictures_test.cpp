/*
 * Checks the baking of SVG art into atlases: how frames are trimmed, shared and padded, which
 * mistakes in the art are refused, and when a cached atlas is drawn again. Small SVG texts go in
 * as a symbol library, and the atlas description, the texels or the failure's message are read
 * back. The atlas tests bake in memory, while the last test goes through files and a cache.
 */
#include "bake/files.h"
#include "bake/pictures/art_check.h"
#include "bake/pictures/atlas.h"
#include "bake/pictures/picture_bake.h"
#include "runtime/parse.h"
#include "support/art.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <atomic>

namespace scurrabel {
namespace {

using testing::HasSubstr;

std::string picture(const std::string& className, const std::string& atlas, const std::string& content = "") {
    return "<g id='" + className + "' data-atlas='" + atlas + "'><rect data-name='hint' width='8' height='8'/>" +
           content + "</g>";
}

struct BakedAtlas {
    // The library dies with the constructor, so the image is moved out and the description parsed
    // into a document of its own.
    explicit BakedAtlas(const std::string& content) {
        const SymbolLibrary library = artOf(content);
        Atlas atlas = bakeAtlas("games_1", library, library.symbols());
        image = std::move(atlas.image);
        description = parseXml(atlas.description);
    }

    Rect read(const char* name, std::array<const char*, 4> keys) const {
        const pugi::xml_node node = description->document_element().find_child_by_attribute("name", name);
        // A missing attribute or region reads as -1 and fails the comparison instead of throwing.
        const auto number = [&](int index) { return node.attribute(keys[index]).as_double(-1); };
        return {number(0), number(1), number(2), number(3)};
    }
    Rect region(const char* name) const { return read(name, {"x", "y", "width", "height"}); }
    Rect frame(const char* name) const { return read(name, {"frameX", "frameY", "frameWidth", "frameHeight"}); }

    Bitmap image;
    XmlDocument description;
};

TEST(Atlas, FramesAreTrimmedAndEqualOnesShareTheirTexels) {
    const BakedAtlas atlas(R"(<g id="AssetHop" data-frames="3" data-density="2">
        <rect data-name="hint" x="-10" width="40" height="30" data-overhang="true"/>
        <rect x="5" width="6" height="4" fill="#ff0000"><animate attributeName="y" values="10;-10;10"/></rect></g>)");
    // At density 2 the hint's 40 by 30 makes 80 by 60. The shape begins 15 units, or 30 texels,
    // from the hint's left edge and keeps one clear texel around it, hence -29; at y -10 it starts
    // 20 texels above the hint, hence 21.
    EXPECT_EQ(atlas.frame("AssetHop0000"), (Rect{-29, -19, 80, 60}));
    EXPECT_EQ(atlas.frame("AssetHop0001"), (Rect{-29, 21, 80, 60}));
    for (const char* name : {"AssetHop0000", "AssetHop0001", "AssetHop0002"})
        EXPECT_EQ(atlas.region(name), (Rect{1, 1, 14, 10}));
    // Three frames with equal texels fill one 14 by 10 region, plus a border of one texel on each
    // side.
    EXPECT_EQ(atlas.image.pixels().size(), 16u * 12);
    EXPECT_EQ(atlas.image.at(1, 5), Pixel::of(0xFF0000, 0)) << "the clear margin has the picture's colour";
}

TEST(Atlas, ATileIsOpaqueToItsEdgesAndOneTexelBeyond) {
    for (const std::string overhang : {"false", "true"}) {
        const BakedAtlas atlas(
            R"(<g id="AssetTile" data-density="0.7"><rect x=".3" width="33" height="21" fill="#00ff00"/>
            <rect data-name="hint" x=".3" width="33" height="21" data-overhang=")" +
            overhang + R"("/></g>)");
        // 33 × 0.7 is 23.1 and 21 × 0.7 is 14.7; the frame keeps the fractions while the region is
        // rounded up to whole texels.
        EXPECT_EQ(atlas.frame("AssetTile0000"), (Rect{0, 0, 23.1, 14.7}));
        EXPECT_EQ(atlas.region("AssetTile0000"), (Rect{1, 1, 24, 15}));
        EXPECT_THAT(atlas.image.pixels(), testing::Each(Pixel::of(0x00FF00)));
    }
}

TEST(Atlas, AnOverflowNamesTheLargeSymbols) {
    const std::string strips = R"(
        <g id="AssetWide"><rect data-name="hint" width="4094" height="90"/><rect width="4094" height="90"/></g>
        <g id="AssetTall"><rect data-name="hint" width="90" height="4094"/><rect width="90" height="4094"/></g>)";
    EXPECT_THAT(failureOf([&] { BakedAtlas{strips}; }),
                testing::AllOf(HasSubstr("games_1 overflows"), HasSubstr("AssetWide")));
}

TEST(ArtCheck, FindsWhatTheGameWouldMiss) {
    const auto layoutOf = [](const std::string& name) {
        return "<g id='AssetForm' data-layout='forms'><g data-name='form'><use href='#AssetA' " + name + "/></g></g>";
    };
    // `AssetAB` clashes with `AssetA` because its name starts the same, even from another games
    // atlas, but it is accepted in a forms atlas, as is `AssetA2` with a digit next. A picture in
    // atlas `none` may stand in a layout only without a name.
    const std::pair<std::string, const char*> cases[] = {
        {picture("AssetA", "games_1") + picture("AssetA2", "games_1") + picture("AssetAB", "forms_1"), ""},
        {picture("AssetA", "games_2") + picture("AssetAB", "games_1"), "frames of AssetAB"},
        {picture("AssetA", "games_1") + picture("AssetA-b", "games_1"), "frames of AssetA-b"},
        {picture("AssetA", "games_9"), "unknown atlas"},
        {"<g id='AssetA'/>", "needs data-atlas"},
        {"<g id='AssetA' data-atlas='forms_1'/>", "no hint"},
        {picture("AssetA", "none") + layoutOf("data-name='logo'"), "names AssetA"},
        {picture("AssetA", "none") + layoutOf(""), ""},
    };
    for (const auto& [content, reason] : cases) {
        const SymbolLibrary library = artOf(content);
        const std::string failure = failureOf([&] { checkSymbols(library, library.symbols()); });
        EXPECT_THAT(failure, HasSubstr(reason));
        // An empty reason is found in every text, so only this line proves that the check passed.
        EXPECT_EQ(failure.empty(), *reason == 0) << failure;
    }
    EXPECT_EQ(failureOf([] { checkRequired("# Pictures\nAssetA # the first\n\nAssetB\n", {"AssetA"}); }),
              "required.txt: AssetB is no baked picture, layout or sound");
}

TEST(PictureBake, DrawsAgainOnlyTheAtlasThatChangedAndAlwaysAlike) {
    const TemporaryFolder folder;
    // Atomic, so the count holds even if pictures are drawn on several threads.
    std::atomic<int> drawings;
    const auto bake = [&](const std::string& radius, const std::string& cache) {
        const std::string art = "<svg><defs><circle id='dot' r='" + radius + "'/></defs>" +
                                picture("AssetA", "forms_1", "<use href='#dot'/>") +
                                picture("AssetB", "games_4", "<circle r='3'/>") + "</svg>";
        drawings = 0;
        bakePictures(SymbolLibrary({{"art.svg", art}},
                                   [&](std::string_view svg, int width, int height) {
                                       ++drawings;
                                       return rasteriseSvg(svg, width, height);
                                   }),
                     folder.path, BakeCache(folder.path / cache));
        return readFile(folder.path / "dep/png/x2/assets_forms_1.png");
    };
    const std::string first = bake("4", "cache");
    // Only the shared `dot` grew, so `AssetA` is drawn anew and `AssetB` comes from the cache. A
    // fresh cache costs both drawings but must give the same bytes.
    EXPECT_NE(bake("5", "cache"), first);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(bake("4", "other"), first);
    EXPECT_EQ(drawings, 2);
}

} // namespace
} // namespace scurrabel
