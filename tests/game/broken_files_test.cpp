#include "drive/driver.h"
#include "host/native/machine.h"
#include "runtime/text.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace scurrabel {
namespace {

using testing::HasSubstr;

/// A file comes to harm in one of these ways: it is missing or cut short.
const std::pair<const char*, std::optional<std::string> (*)(const std::string&)> harms[] = {
    {"missing", [](const std::string&) { return std::optional<std::string>(); }},
    {"cut in half", [](const std::string& bytes) { return std::optional(bytes.substr(0, bytes.size() / 2)); }},
    {"short of its end", [](const std::string& bytes) { return std::optional(bytes.substr(0, bytes.size() - 15)); }},
};

/// What the game says as it gives up, or "" when it starts.
std::string startWith(HeadlessOptions options) {
    try {
        Driver game(std::move(options));
        game.until("main_menu", 1500);
        game.level(0, 0);
        // A host draws each frame, and text needs the font.
        game.simulation().screenshot();
        game.frames(1);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(BrokenFiles, AnyFileOfTheApplicationMissingOrCutShortEndsTheGameWithItsName) {
    ASSERT_EQ(startWith({}), "");
    const std::filesystem::path folder = applicationDirectory();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string file = entry.path().lexically_relative(folder).generic_string();
        // The window's icon and the picture shown while loading may fail unseen.
        if (!entry.is_regular_file() || file == "icon.png" || file == "preroll/preroll.png")
            continue;
        const std::string bytes = readWholeFile(entry.path()).value();
        for (const auto& [harm, damage] : harms) {
            SCOPED_TRACE(concat(file, " ", harm));
            HeadlessOptions options;
            options.files[file] = damage(bytes);
            EXPECT_THAT(startWith(options), HasSubstr(entry.path().filename().string()));
        }
    }
}

TEST(BrokenFiles, AnyOfTheProgramsOwnFilesCutShortEndsTheGameWithItsName) {
    for (const auto& [name, bytes] : embeddedFiles()) {
        // Two are optional, the list of other games and the services' settings; and the game reads no elements' file.
        if (name == "more_games.xml" || name == "settings.json" || name == "game_elements.xml")
            continue;
        for (const auto& [harm, damage] : harms) {
            const std::optional<std::string> damaged = damage(std::string(bytes));
            if (!damaged)
                continue;
            SCOPED_TRACE(concat(name, " ", harm));
            HeadlessOptions options;
            options.embedded[name] = *damaged;
            EXPECT_THAT(startWith(options), HasSubstr(name));
        }
    }
}

} // namespace
} // namespace scurrabel
