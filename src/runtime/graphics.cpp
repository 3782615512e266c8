/*
 * Finds a picture's declared size from its first bytes. The leading signature picks the reader,
 * and each reader checks that enough bytes are there before it takes numbers at fixed places.
 */
#include "runtime/graphics.h"

#include <algorithm>
#include <limits>

namespace scurrabel {
namespace {

// Takes at most four bytes. Values too large for an int are capped instead of turning negative.
int bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

std::optional<ImageSize> peekJpegSize(std::string_view bytes) {
    // Starts behind the two-byte start marker. Nine bytes reach from a segment's marker to the end
    // of the width in a frame header.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const int marker = bigEndian(bytes, at + 1, 1);
        // Frame headers use this range, except for three markers in it that mean other things.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return ImageSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // A repeated 0xFF is padding, passed one byte at a time. A segment's length leaves out its
        // two marker bytes, so a length of 16 advances 18.
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The browser build ships its atlases as WebP. No other has a use for the format, so none lets it reach a decoder.
#ifdef __EMSCRIPTEN__
constexpr bool takesWebp = true;
#else
constexpr bool takesWebp = false;
#endif

std::optional<ImageSize> peekWebpSize(std::string_view bytes) {
    const auto littleEndian = [&](std::size_t at, std::size_t count) {
        // Copies the bytes in reverse and reads them as big-endian: 0x20 0x03 becomes 0x0320, or
        // 800.
        return bigEndian(std::string(bytes.rend() - at - count, bytes.rend() - at), 0, count);
    };
    // The furthest reads below end at byte 30.
    if (bytes.size() < 30)
        return std::nullopt;
    // The extended header stores each dimension less one.
    if (bytes.substr(8, 8) == "WEBPVP8X")
        return ImageSize{littleEndian(24, 3) + 1, littleEndian(27, 3) + 1};
    // The size takes the low 14 bits; the top two hold a scaling hint.
    if (bytes.substr(8, 8) == "WEBPVP8 ")
        return ImageSize{littleEndian(26, 2) & 0x3FFF, littleEndian(28, 2) & 0x3FFF};
    return std::nullopt;
}

} // namespace

std::optional<ImageSize> peekImageSize(std::string_view bytes) {
    // The header chunk comes first in a PNG, and its height ends at byte 24.
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return ImageSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8"))
        return peekJpegSize(bytes);
    if (takesWebp && bytes.starts_with("RIFF"))
        return peekWebpSize(bytes);
    return std::nullopt;
}

} // namespace scurrabel
