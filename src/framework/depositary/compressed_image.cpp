/*
 * Decodes a block-compressed picture into a bitmap. The header gives the size, which must match
 * the number of bytes exactly before a block is read. Each 16-byte block then becomes two small
 * palettes, for alpha and for colour, and every pixel picks one entry from each by its index.
 */
#include "framework/depositary/compressed_image.h"

#include <array>

namespace scurrabel {
namespace {

constexpr std::string_view signature = "SBC3";
constexpr std::size_t headerSize = 8;
constexpr std::size_t blockSize = 16;
constexpr int blockSide = 4;

// Starts at the last byte, the highest one: the bytes 34 12 in hexadecimal give 0x1234. Up to
// eight bytes fit the result.
std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    return value;
}

// A weighted mean, rounded down: step 1 of 3 from 0 to 255 gives 85.
std::uint8_t between(int from, int to, int step, int steps) {
    return static_cast<std::uint8_t>((from * (steps - step) + to * step) / steps);
}

// Stretches 5, 6 and 5 bits to the full range, so 0xF800 becomes red 255, green 0, blue 0.
Pixel from565(std::uint64_t bits) {
    const auto widen = [](std::uint64_t value, int most) {
        return static_cast<std::uint8_t>((value & most) * 255 / most);
    };
    return {widen(bits >> 11, 31), widen(bits >> 5, 63), widen(bits, 31)};
}

std::array<Pixel, 4> colorPalette(Pixel first, Pixel second) {
    const auto third = [&](int step) {
        return Pixel{between(first.r, second.r, step, 3), between(first.g, second.g, step, 3),
                     between(first.b, second.b, step, 3)};
    };
    return {first, second, third(1), third(2)};
}

/// The order of the two ends chooses between six steps in between, and four with both extremes besides.
std::array<std::uint8_t, 8> alphaPalette(std::uint8_t first, std::uint8_t second) {
    std::array<std::uint8_t, 8> palette{first, second, 0, 0, 0, 0, 0, 255};
    // With ends 255 and 0, entries 2 to 7 are steps between them, the first being 218, and the
    // preset 255 is overwritten. With the ends in rising order or equal, only entries 2 to 5 are
    // filled, and 0 and 255 stay last.
    const int steps = first > second ? 7 : 5;
    for (int step = 1; step < steps; ++step)
        palette[step + 1] = between(first, second, step, steps);
    return palette;
}

void decodeBlock(std::string_view block, Bitmap& bitmap, int left, int top) {
    const auto alphas = alphaPalette(block[0], block[1]);
    const auto colors =
        colorPalette(from565(littleEndian(block.substr(8, 2))), from565(littleEndian(block.substr(10, 2))));
    const std::uint64_t alphaIndices = littleEndian(block.substr(2, 6));
    const std::uint64_t colorIndices = littleEndian(block.substr(12, 4));
    for (int index = 0; index < blockSide * blockSide; ++index) {
        const int x = left + index % blockSide;
        const int y = top + index / blockSide;
        // Blocks at the right and bottom edges can reach beyond the picture; those pixels are
        // dropped.
        if (x >= bitmap.width() || y >= bitmap.height())
            continue;
        // Pixel 5, in column 1 of row 1, has its colour index at bit 10 and its alpha index at bit
        // 15. Alpha has to be set second, since the colour assignment replaces the whole pixel.
        Pixel& pixel = bitmap.at(x, y) = colors[colorIndices >> 2 * index & 3];
        pixel.a = alphas[alphaIndices >> 3 * index & 7];
    }
}

} // namespace

std::optional<Bitmap> decodeCompressedImage(std::string_view bytes) {
    if (bytes.size() < headerSize || !bytes.starts_with(signature))
        return std::nullopt;
    const int width = static_cast<int>(littleEndian(bytes.substr(4, 2)));
    const int height = static_cast<int>(littleEndian(bytes.substr(6, 2)));
    const auto blocksOf = [](int side) -> std::uint64_t { return (side + blockSide - 1) / blockSide; };
    bytes.remove_prefix(headerSize);
    // A picture of 5 x 4 pixels needs 2 x 1 blocks, so 32 bytes. The test for emptiness also turns
    // away a width or height of 0.
    if (bytes.empty() || bytes.size() != blocksOf(width) * blocksOf(height) * blockSize)
        return std::nullopt;

    Bitmap bitmap(width, height);
    for (int top = 0; top < height; top += blockSide) {
        for (int left = 0; left < width; left += blockSide) {
            decodeBlock(bytes.substr(0, blockSize), bitmap, left, top);
            bytes.remove_prefix(blockSize);
        }
    }
    return bitmap;
}

} // namespace scurrabel
