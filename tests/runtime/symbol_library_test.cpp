/*
 * Checks how SVG source turns into symbols: their tree and placement, their pose in each frame,
 * the faults that are refused and the contents of a bundle. Most tests build a library from a
 * short text with artOf, create one symbol and inspect the instance. The bundle test makes
 * libraries from named files, packs one symbol with what it uses and loads the result again. Clips
 * are moved with gotoFrame before their bounds are read.
 */
#include "support/art.h"

#include <gmock/gmock.h>

namespace scurrabel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SymbolLibrary, GivesTheTreeOfInstances) {
    const SymbolInstance form = *artOf(R"svg(
        <g id="AssetStar" transform="translate(500 500)" data-frames="6" data-param-kind="gold" data-param-size="1">
          <rect x="-10" y="-5" width="20" height="10" stroke="#000000" stroke-width="4"/></g>
        <g id="AssetPlay"><rect data-name="hint" x="2" y="3" width="30" height="40"/>
          <g data-state="down"><circle r="90"/></g><g data-state="up" display="none"><circle r="80"/></g></g>
        <g id="AssetForm"><g transform="translate(100 0)">
          <use data-name="star" href="#AssetStar" transform="translate(7 8) rotate(90) scale(2 3)" data-param-size="2"/>
          <path d="M0 0h5v5z"/>
          <use href="#AssetPlay" transform="scale(-1 1)"/></g>
          <text data-name="title" data-box="10 20 200 50" font-size="40" fill="#ffd630" text-anchor="middle"
                data-shadow="#3b1d14 0.5 2 3 45">Гра</text></g>)svg")
                                     .create("AssetForm");
    const std::vector<SymbolInstance> children = form.children();
    // The unnamed group and the path do not count as children; the two uses and the text do.
    ASSERT_EQ(children.size(), 3u);

    const SymbolInstance& star = children[0];
    EXPECT_EQ(star.className, "AssetStar");
    // The group's shift of 100 is added to the use's own 7. The translation by 500 on the symbol's
    // definition plays no part.
    EXPECT_THAT((std::vector{star.x, star.y, star.scaleX, star.scaleY, star.rotation}), ElementsAre(107, 8, 2, 3, 90));
    EXPECT_EQ(star.bounds(SymbolInstance::Strokes::Excluded), (Rect{-10, -5, 20, 10}));
    // With the stroke of 4 the star measures 24 by 14; scaled by 2 and 3 that gives 48 by 42. The
    // turn by 90 degrees does not swap the two.
    EXPECT_EQ((Point{star.width(), star.height()}), (Point{48, 42}));
    EXPECT_EQ(star.totalFrames(), 6);
    // The use overrides the size that the symbol gives, while the kind is inherited.
    EXPECT_EQ(star.params, (std::map<std::string, std::string>{{"kind", "gold"}, {"size", "2"}}));

    const SymbolInstance& play = children[1];
    EXPECT_EQ(play.kind, SymbolKind::Button);
    EXPECT_EQ(play.name, "instance2");
    // A mirror image stays a negative scaleX and is not turned into a rotation by 180 degrees with
    // a negative scaleY.
    EXPECT_THAT((std::vector{play.scaleX, play.scaleY, play.rotation}), ElementsAre(-1, 1, 0));
    // The hint alone sets the bounds of the button; the much larger circles of its states do not
    // widen them.
    EXPECT_EQ(play.bounds(), (Rect{2, 3, 30, 40}));

    const SymbolInstance title = *form.childByName("title");
    // The text's bounds are local, so they have to go through its matrix to give the box as
    // written.
    EXPECT_EQ(title.matrix().apply(title.bounds()), (Rect{10, 20, 200, 50}));
    EXPECT_EQ(title.text.text, "Гра");
    EXPECT_EQ(title.text.color, 0xFFD630u);
    EXPECT_EQ(title.text.align, "center");
    EXPECT_EQ(title.text.filters.at(0).angle, 45);
}

TEST(SymbolLibrary, PosesEachFrame) {
    // The growing rectangle is animated over the frames of whichever symbol holds it: 1, 2, 3, 4,
    // 5 in AssetInner, but 1, 3, 5 in a clip of three frames.
    const std::string shared = R"svg(<defs><rect id="a" width="10" height="1"/><rect id="b" width="20" height="1"/>
        <g id="growing"><rect height="1"><animate attributeName="width" values="1;5"/></rect></g></defs>
        <g id="AssetInner" data-frames="5"><use href="#growing"/></g>)svg";
    // Each content begins inside the opening tag, so it can add attributes first. A held frame
    // counts twice, and button states come out as up, then down, whatever their order in the
    // source. Frame 3 of AssetInner is counted from 0, so its width is 4. The shift by x="100"
    // lies inside the animated scale: 2 * (100 + 10) = 220. The added translation lies inside
    // scale(2): 2 * (10 + 3) = 26. The last spline amounts to the cube of time, so half way gives
    // 80 / 8 = 10.
    const std::pair<const char*, std::vector<double>> rightEdges[] = {
        {R"(><use data-frame="" href="#a" data-hold="2"/><use data-frame="" href="#b" display="none"/>)", {10, 10, 20}},
        {R"(><use data-state="down" href="#b"/><use data-state="up" href="#a"/>)", {10, 20}},
        {R"(><rect data-name="hint" width="3" height="3"/><g data-frame=""/>
            <g data-frame=""><rect data-name="hint" width="4" height="4"/></g>)",
         {3, 4}},
        {R"(data-frames="3"><use href="#growing"/>)", {1, 3, 5}},
        {R"(data-frames="2"><use href="#AssetInner" data-show-frame="3"/>)", {4, 4}},
        {R"(data-frames="3"><use href="#a"><animate attributeName="href" values="#a;#b;#a"/></use>)", {10, 20, 10}},
        {R"(data-frames="3"><use href="#a" x="100"><animateTransform attributeName="transform" type="scale"
            values="1;3 1"/></use>)",
         {110, 220, 330}},
        {R"svg(data-frames="5"><use href="#a" transform="scale(2)"><animateTransform attributeName="transform"
            type="translate" additive="sum" values="0;3;0" keyTimes="0;.25;1"/></use>)svg",
         {20, 26, 24, 22, 20}},
        {R"(data-frames="3"><path><animate attributeName="d" values="M0 0H0V1;M0,0 H80 V1" calcMode="spline"
            keySplines="0.333333333 0 0.666666667 0"/></path>)",
         {0, 10, 80}},
    };
    for (const auto& [content, expected] : rightEdges) {
        SymbolInstance clip = *artOf(shared + "<g id=\"AssetClip\" " + content + "</g>").create("AssetClip");
        std::vector<double> edges;
        for (int frame = 0; frame < clip.totalFrames(); ++frame) {
            // Moving the clip changes its bounds, so they have to be read anew in each frame.
            clip.gotoFrame(frame);
            edges.push_back(clip.bounds().right());
        }
        // Pointwise also compares the lengths, so a wrong number of frames fails as well.
        EXPECT_THAT(edges, testing::Pointwise(testing::DoubleNear(1e-3), expected)) << content;
    }
}

TEST(SymbolLibrary, RefusesWhatWouldNotBeDrawnAsWritten) {
    // The two animated paths have equally many numbers but different commands, H and V, so there
    // is nothing to interpolate between them.
    const std::pair<const char*, const char*> faults[] = {
        {R"(<image href="#a"/>)", "<image> is not supported"},
        {R"svg(<rect style="filter: url(#blur)"/>)svg", "attribute filter"},
        {R"(<radialGradient fx="3"/>)", "attribute fx"},
        {R"(<rect fill="orange"/>)", "#rrggbb"},
        {R"(<text>Play</text>)", "data-name"},
        {R"(<path d="M0 0 C1 1 2"/>)", "cannot read"},
        {R"(<g><g data-state="up"/></g>)", "a button needs"},
        {R"(<g id="AssetBad"/>)", "used twice"},
        {R"(<use href="gone.svg#leaf"/>)", "gone.svg#leaf does not exist"},
        {R"(<use href="#AssetBad"/>)", "uses itself"},
        {R"(<path><animate attributeName="d" values="M0 0H1;M0 0V1"/></path>)", "more than their numbers"},
        {R"(<g>)", "mismatch"},
    };
    for (const auto& [content, reason] : faults) {
        const std::string source = "<g id=\"AssetBad\">\n" + std::string(content) + "</g>";
        // Building the library and creating the symbol share one lambda, so the fault may come to
        // light in either.
        EXPECT_THAT(failureOf([&] { artOf(source).create("AssetBad"); }),
                    testing::AllOf(testing::StartsWith("art.svg:2: "), HasSubstr(reason)));
    }
}

TEST(SymbolLibrary, ABundleHoldsExactlyWhatItsSymbolsUse) {
    const auto libraryWith = [](const std::string& used, const std::string& unused) {
        // The first value is the width of the clip that the leaf uses, the second the radius of a
        // circle in the same file that nothing uses.
        return SymbolLibrary(
            {{"bad.svg", "<svg><mask/></svg>"},
             {"forms/a.svg", R"(<svg><g id="AssetA"><use href="../kit.svg#leaf"/></g><g id="AssetB"/></svg>)"},
             {"kit.svg", R"(<svg><defs><clipPath id="c"><rect height="2" width=")" + used + R"svg("/></clipPath>
                <rect id="leaf" width="9" height="9" clip-path="url(#c)"/><circle r=")svg" +
                             unused + R"("/></defs></svg>)"}},
            rasteriseSvg);
    };
    // An unsupported file is listed as a problem but does not keep the others from being used.
    EXPECT_THAT(libraryWith("4", "1").problems(), ElementsAre(HasSubstr("bad.svg")));
    const std::string bundle = libraryWith("4", "1").bundle({"AssetA"});
    // Trimming goes below whole files: the unused circle shares kit.svg with the leaf, yet its
    // change leaves the bundle the same, while a change to the clip shows.
    EXPECT_EQ(bundle, libraryWith("4", "2").bundle({"AssetA"}));
    EXPECT_NE(bundle, libraryWith("5", "1").bundle({"AssetA"}));

    const SymbolLibrary loaded = SymbolLibrary::fromBundle(bundle, rasteriseSvg);
    // The leaf is 9 by 9, but its clip leaves 4 by 2, so this shows that the clip was packed along
    // with it.
    EXPECT_EQ(loaded.create("AssetA")->bounds(), (Rect{0, 0, 4, 2}));
    EXPECT_FALSE(loaded.create("AssetB"));
    EXPECT_THROW(SymbolLibrary::fromBundle(bundle.substr(1), rasteriseSvg), SymbolError);
}

} // namespace
} // namespace scurrabel
