/*
 * Checks FolderStorage on a real temporary folder: its lock, replacing a file by renaming, and
 * failing writes.
 */
#include "host/native/folder_storage.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

TEST(FolderStorage, KeepsFilesAndAdmitsOneGameAtATime) {
    const TemporaryFolder home;
    FolderStorage second(home.path / "new/folder");
    {
        FolderStorage first(home.path / "new/folder");
        EXPECT_TRUE(first.lock());
        EXPECT_FALSE(second.lock());
        EXPECT_TRUE(first.write("a", "old") && first.write("b", "new") && first.rename("b", "a"));
    }
    // The end of the block destroyed first and so released its lock.
    EXPECT_TRUE(second.lock());
    EXPECT_EQ(second.read("a"), "new");
    EXPECT_FALSE(second.exists("b"));
}

TEST(FolderStorage, ReportsAFullDiskAndAFolderThatCannotBeMade) {
    const TemporaryFolder home;
    // On Linux, writing to /dev/full fails for lack of space, so a write through this link meets a
    // full disk.
    std::filesystem::create_symlink("/dev/full", home.path / "full");
    EXPECT_FALSE(FolderStorage(home.path).write("full", "bytes"));

    // /dev/null is no folder, so nothing can be created beneath it.
    FolderStorage nowhere("/dev/null/folder");
    EXPECT_TRUE(nowhere.lock()) << "the game must still start";
    EXPECT_FALSE(nowhere.write("a", "bytes"));
}

} // namespace
} // namespace scurrabel
