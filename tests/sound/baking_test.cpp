/*
 * Bakes small sound sources in a temporary folder and checks the resulting bundle, the use of the
 * cache and the messages for bad sources. Each test writes its files, calls `bake` and compares
 * bundles or the error; the folder is removed afterwards.
 */
#include "bake/files.h"
#include "bake/sound/sound_library.h"

#include <gmock/gmock.h>

#include <iterator>

#include <unistd.h>

namespace scurrabel {
namespace {

namespace fs = std::filesystem;

// Notes last a quarter and a bar holds four, so `CEGc|` is exactly one full bar of two seconds at
// 120 quarters a minute.
const std::string tuneHeading = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

class SoundBaking : public testing::Test {
protected:
    ~SoundBaking() override { fs::remove_all(folder); }

    Bundle bake(const std::string& cache = "cache") const {
        return bakeSoundLibrary(folder, BakeCache(folder / cache));
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("sound-baking-" + std::to_string(getpid()));
};

TEST_F(SoundBaking, GivesTheSameBytesEveryTimeAndRedoesOnlyWhatChanged) {
    const std::string hiss = "sound AssetHiss room=20\n noise length=0.1\n drum 76 length=0.1 repeat=2 scatter=3\n";
    writeFile(folder / "AssetTune.abc", tuneHeading + "CEGc|\n");
    writeFile(folder / "effects.sfx", hiss + "sound AssetBeep\n sine pitch=A4 length=0.1\n");
    const Bundle first = bake();
    EXPECT_THAT(first.names(), testing::ElementsAre("AssetBeep", "AssetHiss", "AssetTune"));
    // A second, empty cache forces everything to be baked again, so equal bytes cannot come from
    // stored results.
    EXPECT_TRUE(bake("other cache").serialise() == first.serialise());

    writeFile(folder / "effects.sfx", "# Higher.\n" + hiss + "sound AssetBeep\n sine pitch=A5 length=0.1\n");
    EXPECT_TRUE(*bake().find("AssetBeep") != *first.find("AssetBeep"));
    // Three entries from the first bake and one for the changed beep. The hiss moved down a line
    // through the comment but is not baked again, and the old beep stays.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "cache"), {}), 4);
}

TEST_F(SoundBaking, ABadSourceIsNamedWithItsReason) {
    const struct {
        std::string file, text, reason;
    } cases[] = {
        {"a.sfx", "noise length=1", "line 1: a layer comes before"},
        {"a.sfx", "sound AssetA\n\n kazoo length=1", "line 3: unknown source 'kazoo'"},
        {"a.sfx", "sound AssetA\n noise lenght=1", "unknown setting 'lenght'"},
        {"a.sfx", "sound AssetA\n noise length=1s", "'1s' is not a number"},
        {"a.sfx", "sound AssetA\n sine length=1 pitch=440,0", "0 is not between"},
        {"a.sfx", "sound AssetA\n sine length=1", "needs a pitch"},
        {"a.sfx", "sound AssetA\n noise length=1 level=0", "line 2: the layer is silent"},
        {"a.sfx", "sound AssetA\n play \"c ? e\" length=1", "line 2: Error"},
        {"a.sfx", "sound AssetA", "AssetA has no layers"},
        {"a.sfx", "sound AssetA\n noise length=1\nsound AssetA\n noise length=2", "another sound named AssetA"},
        {"AssetA.abc", tuneHeading + "CEGc|CEG|CEGc|\n", "Bar 1 has 3"},
        {"AssetA.abc", tuneHeading + "CEGc|[Q:1/4=90]CEGc|\n", "one tempo"},
    };
    for (const auto& bad : cases) {
        writeFile(folder / bad.file, bad.text);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<BakeError>(
                                         testing::AllOf(testing::HasSubstr(bad.file), testing::HasSubstr(bad.reason))));
        // A bake reads the whole folder, so a bad file left behind would spoil the next case.
        fs::remove(folder / bad.file);
    }
}

} // namespace
} // namespace scurrabel
