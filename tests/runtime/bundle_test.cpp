/*
 * Pins the byte layout of a bundle and checks that parse accepts nothing but a complete one. Both
 * tests share one hand-written bundle: the first compares it with what serialise gives, the second
 * cuts and patches it.
 */
#include "runtime/bundle.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

using namespace std::string_literals;

// Eight bytes of heading, then the count, then for each entry a name and its bytes, both preceded
// by a four-byte length with the lowest byte first. The s suffix keeps the zero bytes, at which a
// plain literal would end.
const std::string twoEntries = "SCPACK1\n\2\0\0\0"
                               "\1\0\0\0a\3\0\0\0\0\xff\n"
                               "\1\0\0\0b\0\0\0\0"s;

TEST(Bundle, WritesAndReadsTheDocumentedBytes) {
    Bundle bundle;
    // Added out of order and twice, to show that entries are written sorted by name and that a
    // later one replaces an earlier.
    bundle.add("b", "replaced");
    bundle.add("a", "\0\xff\n"s);
    bundle.add("b", "");
    EXPECT_EQ(bundle.serialise(), twoEntries);

    // The length is 70128 or 0x111F0, so it needs three bytes, and its lowest byte, 0xF0, would go
    // wrong if read as a signed char.
    const std::string large(70'000 + 0x80, 'x');
    bundle.add("large", large);
    const auto read = Bundle::parse(bundle.serialise());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->names(), (std::vector{"a"s, "b"s, "large"s}));
    EXPECT_EQ(*read->find("a"), "\0\xff\n"s);
    EXPECT_EQ(*read->find("large"), large);
    EXPECT_EQ(read->find("c"), nullptr);
}

TEST(Bundle, RefusesAnythingButOneWholeBundle) {
    for (std::size_t size = 0; size < twoEntries.size(); ++size)
        EXPECT_FALSE(Bundle::parse(twoEntries.substr(0, size))) << "cut to " << size;

    const auto patched = [](std::size_t at, const std::string& bytes) {
        return Bundle::parse(std::string(twoEntries).replace(at, bytes.size(), bytes));
    };
    // Offset 6 is the digit in the heading, 8 the count, 17 the length of the first entry's bytes
    // and 28 the second name. Replacing at the very end appends.
    EXPECT_FALSE(patched(6, "2")) << "another version";
    EXPECT_FALSE(patched(8, "\xff\xff\xff\xff")) << "a huge count";
    EXPECT_FALSE(patched(17, "\xff\xff\xff\xff")) << "a huge entry";
    EXPECT_FALSE(patched(28, "a")) << "a name twice";
    EXPECT_FALSE(patched(twoEntries.size(), "x")) << "bytes after the end";
}

} // namespace
} // namespace scurrabel
