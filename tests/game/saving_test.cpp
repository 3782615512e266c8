#include "game/shell.h"

#include "display/native_stage.h"
#include "display/text_field.h"
#include "host/native/folder_storage.h"
#include "support/all_below.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace scurrabel {
namespace {

constexpr const char* notice = "Progress could not be saved";

/// A folder on a disk that fills up: from then on a write stops halfway and fails.
class FillingDisk : public FolderStorage {
public:
    using FolderStorage::FolderStorage;
    bool write(const std::string& name, std::string_view bytes) override {
        if (!full)
            return FolderStorage::write(name, bytes);
        FolderStorage::write(name, bytes.substr(0, bytes.size() / 2));
        return false;
    }

    bool full = false;
};

class Saving : public Shell {
protected:
    /// Whether the notice comes up within a few seconds, after any others.
    bool noticeShows() {
        return game->simulation().until(
            [] {
                for (const TextField* field : allBelow<TextField>(nativeStage()))
                    if (field->text() == notice)
                        return true;
                return false;
            },
            1200);
    }

    /// Finishes a level and goes on from its result to the next level, which must start.
    void finishAndGoOn(unsigned level, double fruits) {
        finish(0, level, true, fruits);
        go("continue_btn", "level");
        game->until("level");
        EXPECT_EQ(engine().current_level, level + 1);
    }

    TemporaryFolder home;
};

TEST_F(Saving, WhenTheDiskFillsUpTheGamePlaysOnAndEarlierProgressSurvives) {
    const auto filling = std::make_shared<FillingDisk>(home.path);
    disk = filling;
    start();
    finishAndGoOn(0, 10);
    filling->full = true;
    finishAndGoOn(0, 20);
    EXPECT_TRUE(noticeShows());
    EXPECT_EQ(engine().getLevelFructs(0, 0), 20) << "the game goes on with what it could not save";
    finishAndGoOn(1, 7);

    start();
    EXPECT_EQ(engine().getLevelFructs(0, 0), 10);
    EXPECT_FALSE(engine().isLevelComplete(0, 1));
    filling->full = false;
    finishAndGoOn(1, 7);
    start();
    EXPECT_EQ(engine().getLevelFructs(0, 0), 10);
    EXPECT_EQ(engine().getLevelFructs(0, 1), 7);
    EXPECT_FALSE(host().failure);
}

TEST_F(Saving, AFolderThatCannotBeWrittenOnlyCostsTheProgress) {
    std::ofstream(home.path / "data") << "a file where the folder should be";
    disk = std::make_shared<FolderStorage>(home.path / "data/scurrabel");
    start();
    EXPECT_TRUE(noticeShows());
    finishAndGoOn(0, 10);
    go("back_btn", "select_level_1");
    EXPECT_EQ(engine().getLevelFructs(0, 0), 10);
    EXPECT_FALSE(host().failure);
}

} // namespace
} // namespace scurrabel
