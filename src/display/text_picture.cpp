/*
 * Renders styled text into one bitmap that also holds its glows and shadows. The box and font size
 * are first multiplied by the density, so layout, margins and filters all work in output pixels.
 * The laid-out lines give the area, which is widened by what the filters can reach; the letters
 * are drawn into it, and each filter then puts a halo beneath the picture so far. The origin
 * returned with the bitmap leads back from its corner to the box.
 */
#include "display/text_picture.h"

#include "display/text_layout.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace scurrabel {
namespace {

int nearest(double value) {
    return static_cast<int>(roundHalfUp(value));
}

/// The filter's colour around the letters, fading with the distance from them; strength hardens the fade.
Bitmap halo(const Bitmap& letters, const TextFilter& filter, double density) {
    const int width = letters.width(), height = letters.height();
    const double reach = filter.blur * density;

    // Two sweeps of a chamfer distance, whose knight's moves keep the outline round.
    struct Step {
        int dx, dy;
        float length;
    };
    // All eight point to pixels that the forward sweep has already passed; the backward sweep
    // negates them. Their lengths are the straight distances, such as 2.236 for two across and one
    // down.
    constexpr Step steps[] = {{-1, 0, 1},       {0, -1, 1},      {-1, -1, 1.414f}, {1, -1, 1.414f},
                              {-2, -1, 2.236f}, {2, -1, 2.236f}, {-1, -2, 2.236f}, {1, -2, 2.236f}};
    std::vector<float> distance;
    distance.reserve(letters.pixels().size());
    // Alpha seeds the distance: 0 for a solid pixel, about 0.5 for a half covered edge, and a
    // number beyond any reach for an empty one.
    for (const Pixel pixel : letters.pixels())
        distance.push_back(pixel.a == 0 ? 1e6f : 1 - pixel.a / 255.f);
    // The first sweep carries distances right and down, the second left and up. Both are needed
    // for the halo to surround the letters.
    for (const int direction : {1, -1}) {
        for (int count = 0; count < width * height; ++count) {
            const int index = direction > 0 ? count : width * height - 1 - count;
            for (const Step step : steps) {
                const int x = index % width + step.dx * direction, y = index / width + step.dy * direction;
                if (x >= 0 && x < width && y >= 0 && y < height)
                    distance[index] = std::min(distance[index], distance[y * width + x] + step.length);
            }
        }
    }

    // With a reach of 3, strength 1 fades over 4 pixels, so distance 1 gets 75%. Strength 2 fades
    // over 2, so distance 1 is still full, distance 3 gets half and distance 4 nothing.
    const double fade = std::max((reach + 1) / std::max(filter.strength, 1.0), 1.0);
    // A strength below 1 cannot soften the fade any more, so it lowers the opacity instead.
    const double opacity = std::clamp(filter.alpha * std::min(filter.strength, 1.0), 0.0, 1.0);
    Bitmap glow(width, height, Pixel::of(filter.color, 0));
    auto next = distance.begin();
    for (Pixel& pixel : glow.pixels())
        pixel.a = static_cast<std::uint8_t>(255 * opacity * std::clamp((reach + 1 - *next++) / fade, 0.0, 1.0));
    return glow;
}

} // namespace

TextPicture renderText(std::string_view text, Point boxSize, const TextStyle& style, double density) {
    Typeface& typeface = runtime().host().typeface();
    const FontMetrics metrics{[&](int size) { return typeface.lineHeight(size); },
                              [&](const std::string& line, int size) { return typeface.width(line, size); }};
    const int fontSize = nearest(style.fontSize * density);
    // The default picture has an empty bitmap, which Texture::fromBitmap refuses, so callers have
    // to test for it.
    if (fontSize <= 0 || trim(text).empty())
        return {};
    const TextLayout layout = layOutText(text, boxSize * density, fontSize, style, metrics);

    // The filters build on each other, so their reaches add up. A blur of 2 with a distance of 3
    // at density 2 adds 11 to the first pixel, making 12 on each side.
    double margin = 1;
    for (const TextFilter& filter : style.filters)
        margin += std::ceil((filter.blur + std::abs(filter.distance)) * density) + 1;
    Rect area{layout.lines.front().at.x, layout.lines.front().at.y, 0, 0};
    for (const TextLayout::Line& line : layout.lines)
        area = area.united(
            {line.at.x, line.at.y, metrics.width(line.text, layout.fontSize), metrics.lineHeight(layout.fontSize)});
    // Rounded down to whole pixels, which can move the corner out by almost one; the extra 1 in
    // the bitmap's size makes up for it at the far edges.
    const Point origin{std::floor(area.x - margin), std::floor(area.y - margin)};

    Bitmap letters(nearest(area.width + 2 * margin + 1), nearest(area.height + 2 * margin + 1));
    for (const TextLayout::Line& line : layout.lines)
        letters.draw(typeface.render(line.text, layout.fontSize), nearest(line.at.x - origin.x),
                     nearest(line.at.y - origin.y));
    // Only the coverage of the rendered letters is kept; the colour is the style's.
    for (Pixel& pixel : letters.pixels())
        pixel = Pixel::of(style.color, pixel.a);

    // Each filter works on the result of those before it, so a shadow after a glow falls from the outline.
    for (const TextFilter& filter : style.filters) {
        // A glow stays centred whatever its distance says. As y grows downwards, an angle of 90
        // drops a shadow straight down.
        const double shift = filter.kind == TextFilter::Kind::DropShadow ? filter.distance * density : 0;
        Bitmap filtered(letters.width(), letters.height(), Pixel::of(filter.color, 0));
        filtered.draw(halo(letters, filter, density), nearest(shift * std::cos(toRadians(filter.angle))),
                      nearest(shift * std::sin(toRadians(filter.angle))));
        filtered.draw(letters, 0, 0);
        letters = std::move(filtered);
    }
    return {std::move(letters), origin};
}

} // namespace scurrabel
