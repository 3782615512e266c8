/*
 * Checks which addresses the runtime passes on, and how numbers, letters and forms become text.
 * Addresses go through both openUrl and load, with a network that throws when a transfer is
 * started and a simulated host that records what was opened.
 */
#include "host/headless/simulation.h"
#include "runtime/runtime.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

TEST(Addresses, OnlyWebAddressesAreOpenedOrFetched) {
    struct Watchful : Network {
        // Throwing instead of returning a transfer keeps a refused address from passing as an
        // ordinary failed download.
        std::unique_ptr<Transfer> start(const UrlRequest& request) override { throw std::logic_error(request.address); }
    };
    Simulation simulation({.network = std::make_shared<Watchful>()});
    const std::string refused[] = {"file:///etc/passwd",
                                   "javascript:alert(1)",
                                   "ftp://a.example/",
                                   "--help",
                                   "https://a.example/ --flag",
                                   runtime().serverAddress("unset", "/list.xml"),
                                   runtime().serverAddress("unset", "app/score")};
    std::size_t failures = 0;
    for (const std::string& address : refused) {
        EXPECT_FALSE(runtime().openUrl(address)) << address;
        runtime().load(runtime(), {address}, [&](const UrlReply& reply) { failures += !reply.bytes; });
    }
    // A refused load does not call back at once; the seven replies without bytes come when the
    // simulation runs on.
    EXPECT_EQ(failures, 0u);
    simulation.frames();
    EXPECT_EQ(failures, std::size(refused));
    // The scheme is matched without regard to case. The single opened address also shows that none
    // of the refused ones got to the host.
    EXPECT_TRUE(runtime().openUrl("HTTPS://a.example/?q=1"));
    EXPECT_EQ(simulation.host.openedUrls.size(), 1u);
}

TEST(Text, ConvertsNumbersCaseAndForms) {
    // Whole numbers lose their fraction and negative zero loses its sign.
    EXPECT_EQ(join(" ", 0.1, 3.0, -0.0, toNumber("x"), true, std::vector{1, 2}), "0.1 3 0 NaN true 1,2");
    // Surrounding spaces and a hexadecimal prefix are accepted and empty text counts as 0, but a
    // space between digits gives NaN.
    EXPECT_EQ(join(" ", toNumber(" 0x10 "), toNumber(""), toNumber("1 2")), "16 0 NaN");
    EXPECT_EQ(toUpper("ёж їжак ґé z"), "ЁЖ ЇЖАК ҐÉ Z");
    // The last byte begins a two-byte UTF-8 character that is cut off, and comes out as the
    // replacement character.
    EXPECT_EQ(toLower("ЁЖ ЇЖАК Z\xD0"), "ёж їжак z\uFFFD");
    EXPECT_EQ(encodeForm({{"a b", "я&="}, {"c", ""}}), "a%20b=%D1%8F%26%3D&c=");
}

} // namespace
} // namespace scurrabel
