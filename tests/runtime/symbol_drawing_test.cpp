/*
 * Draws small SVG fragments into a bitmap and compares the pixels with values worked out by hand.
 * The draw helper wraps the content in a symbol, creates it and draws it without moving it. Areas
 * are measured by adding up alpha, gradients are sampled at the point where they should be half
 * way, and one long edge is checked at its far end.
 */
#include "support/art.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

constexpr double pi = std::numbers::pi;

Bitmap draw(const std::string& content, int width = 100, int height = 100) {
    Bitmap bitmap(width, height);
    artOf("<g id=\"AssetTest\">" + content + "</g>").create("AssetTest")->draw(bitmap, {});
    return bitmap;
}

TEST(SymbolDrawing, CoversTheAreaThatGeometryGives) {
    // Some sums: the two parabolas of the third shape cover 2/3 * 50 * 30 = 1000 each. The
    // bevelled corner is two bars of 1000, less an overlap of 100, plus a triangle of 50. The
    // stroke scaled by 5 is 20 wide and 50 long. With offset -5 the dashes cover 5 to 35, 45 to 75
    // and 85 to 100, so 75 by 10. The half-opaque group is blended as a whole, 2400 / 2 = 1200;
    // blending its rectangles one by one would give 1400. A hint cuts the circle down to its own
    // 20 by 30.
    const std::pair<const char*, double> areas[] = {
        {R"(<circle cx="50" cy="50" r="12"/>)", pi * 144},
        {R"(<path d="M50 50h30a30 30 0 1 0-30 30z"/>)", pi * 900 * 3 / 4},
        {R"(<path d="M0 50q25-60 50 0t50 0"/>)", 2000},
        {R"(<path d="M0 0h40v40h-40zm10 10h20v20h-20z" fill-rule="evenodd"/>)", 1200},
        {R"(<rect x="10" y="10" width="50" height="40" rx="10"/>)", 1600 + pi * 100},
        {R"(<rect x="20" y="20" width="40" height="40" fill="none" stroke="#000" stroke-width="10"/>)", 1600},
        {R"(<circle cx="50" cy="50" r="8" fill="none" stroke="#000" stroke-width="16"/>)", pi * 256},
        {R"(<path d="M20 20h50v50" fill="none" stroke="#000" stroke-width="20" stroke-linejoin="bevel"/>)", 1950},
        {R"svg(<path d="M10 10v50" stroke="#000" stroke-width="4" transform="scale(5 1)"/>)svg", 1000},
        {R"(<path d="M0 50h100" stroke="#000" stroke-width="10" stroke-dasharray="30 10" stroke-dashoffset="-5"/>)",
         750},
        {R"(<path d="M20 50h70" stroke="#000" stroke-width="20" stroke-dasharray="0 30" stroke-linecap="round"/>)",
         pi * 300},
        {R"svg(<clipPath id="c"><rect width="30" height="30"/></clipPath>
            <g clip-path="url(#c)" transform="translate(50 50) rotate(30)"><circle r="20"/></g>)svg",
         pi * 100},
        {R"(<g opacity=".5"><rect width="40" height="40"/><rect x="20" width="40" height="40"/></g>)", 1200},
        {R"(<rect data-name="hint" width="20" height="30"/><circle r="80"/>)", 600},
        {R"svg(<g data-name="turned" transform="translate(50 9) rotate(45)">
            <rect data-name="hint" width="20" height="30"/><circle r="80"/></g>)svg",
         600},
    };
    for (const auto& [content, expected] : areas) {
        const Bitmap bitmap = draw(content);
        double area = 0;
        // A partly covered pixel adds its fraction, so smooth edges hardly disturb the sum; the
        // tolerance is 1.2 percent.
        for (const Pixel pixel : bitmap.pixels())
            area += pixel.a / 255.0;
        EXPECT_NEAR(area, expected, expected * 0.012) << content;
    }
}

TEST(SymbolDrawing, GradientsFollowTheirShape) {
    // Each goes from black to white; the point is where it must be half way.
    const std::string stops =
        R"(<linearGradient id="stops"><stop/><stop offset="100%" stop-color="#ffffff"/></linearGradient>)";
    // The sizes put the middle on a pixel's centre. The first rectangle spans x 10 to 31, whose
    // middle, 20.5, becomes y 20.5 after the turn. The ellipse is centred at (40.5, 10.5) with a
    // half height of 10, so y 15.5 is half way out. The third gradient runs from 10 to 17, and its
    // middle, 13.5, is scaled by 3 to 40.5.
    const std::pair<const char*, Point> middles[] = {
        {R"svg(<linearGradient id="g" href="#stops"/>
            <rect x="10" width="21" height="50" fill="url(#g)" transform="translate(60 0) rotate(90)"/>)svg",
         {40, 20}},
        {R"svg(<radialGradient id="g" href="#stops"/><rect x=".5" y=".5" width="80" height="20" fill="url(#g)"/>)svg",
         {40, 15}},
        {R"svg(<linearGradient id="g" href="#stops" gradientUnits="userSpaceOnUse" x2="0" y2="7" gradientTransform="translate(0 10)"/>
            <rect width="30" height="30" fill="url(#g)" transform="scale(2 3)"/>)svg",
         {5, 40}},
    };
    for (const auto& [content, middle] : middles)
        EXPECT_NEAR(draw(stops + content).at(static_cast<int>(middle.x), static_cast<int>(middle.y)).r, 127, 3)
            << content;
}

TEST(SymbolDrawing, ATallSlantingEdgeEndsWhereItShould) {
    // The edge moves 0.0024 pixels per row, so a tiny error in the slope adds up over 1000 rows.
    // In the last row it should stand at about 12.4, which fills pixel 11 and 0.4 of pixel 12.
    const Bitmap bitmap = draw(R"(<path d="M0 0H10L12.4 1000H0z"/>)", 20, 1000);
    EXPECT_EQ(bitmap.at(11, 999).a, 255);
    EXPECT_NEAR(bitmap.at(12, 999).a, 0.4 * 255, 20);
}

} // namespace
} // namespace scurrabel
