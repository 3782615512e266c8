/*
 * Tests that a store survives failed writes and damaged files without mixing old and new values.
 * FailingStorage breaks a chosen change, save writes two values that must agree, and reopen reads
 * them back from a copy as a new start would. One test moves the failure through the steps of a
 * flush; the other damages the main file and expects the previous copy to take over.
 */
#include "host/headless/simulation.h"
#include "runtime/runtime.h"
#include "runtime/store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

/// Fails one change of the files, or every change from that one on, as when the power goes.
class FailingStorage : public MemoryStorage {
public:
    bool write(const std::string& name, std::string_view bytes) override {
        // Read before fails() runs, because that call sets failed and would hide whether this is
        // the first failure.
        const bool alreadyDead = forGood && failed;
        if (!fails())
            return MemoryStorage::write(name, bytes);
        // The first failing write leaves half of its bytes behind, like one cut short; once the
        // storage is dead, nothing more gets through.
        if (!alreadyDead)
            MemoryStorage::write(name, bytes.substr(0, bytes.size() / 2));
        return false;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return !fails() && MemoryStorage::rename(from, to);
    }

    // Changes that still succeed before one fails: 0 fails the next one, and -1 lets them through.
    int changesLeft = -1;
    bool forGood = false;
    bool failed = false;

private:
    bool fails() {
        const bool now = changesLeft-- == 0 || (forGood && failed);
        failed = failed || now;
        return now;
    }
};

bool save(Store& store, int score) {
    // The second value is derived from the first, so a file that mixes two saves gives itself
    // away.
    store.set("score", score);
    store.set("twice", 2 * score);
    return store.flush();
}

/// The score that a new start finds, after checking that the store is of one piece.
int reopen(const MemoryStorage& storage) {
    // Copying into the base class drops the failing behaviour, and opening the copy leaves the
    // tested files untouched.
    MemoryStorage copy = storage;
    const Store store(copy, "game");
    const int score = store.get("score").is_null() ? 0 : store.get("score").get<int>();
    EXPECT_EQ(store.get("twice"), score == 0 ? nlohmann::json() : nlohmann::json(2 * score));
    return score;
}

TEST(Store, ReopensWholeWhicheverStepOfAFlushFails) {
    const Simulation simulation;
    for (const bool forGood : {false, true}) {
        // There is no upper bound: the loop ends at the first step that lies beyond the last
        // change of a flush, when the save succeeds.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(join(" ", "step", step, forGood));
            FailingStorage storage;
            int failures = 0;
            Store store(storage, "game", [&] { ++failures; });
            // Two good saves come first, so that a current file and an older copy both exist when
            // the third is disturbed.
            ASSERT_TRUE(save(store, 1) && save(store, 2));

            storage.changesLeft = step;
            storage.forGood = forGood;
            const bool saved = save(store, 3);
            EXPECT_EQ(saved, !storage.failed);
            EXPECT_EQ(failures, saved ? 0 : 1);
            EXPECT_EQ(reopen(storage), saved ? 3 : 2);
            if (saved) {
                // Success at step 0 or 1 would mean that a flush makes fewer than two changes, and
                // the loop would have tested too little.
                EXPECT_GT(step, 1);
                break;
            }
            // The failed values stay pending, so a second flush stores them unless the storage is
            // dead for good.
            EXPECT_EQ(store.flush(), !forGood);
            EXPECT_EQ(reopen(storage), forGood ? 2 : 3);
        }
    }
}

TEST(Store, SetsADamagedFileAsideAndUsesTheLastGoodCopy) {
    Simulation simulation;
    FailingStorage storage;
    {
        Store store(storage, "game");
        ASSERT_TRUE(save(store, 1) && save(store, 2));
    }
    // A file cut short, an array where an object is needed, an empty file, and nesting 100000
    // deep.
    const std::string damages[] = {"{\"score\": 2, \"tw", "[1, 2]", "", "{\"a\":" + std::string(100000, '[')};
    for (const std::string& damage : damages) {
        storage.files["game.json"] = damage;
        // Setting it aside fails at first, and must be made up for before anything is saved.
        storage.changesLeft = damage.empty() ? 0 : -1;
        Store store(storage, "game");
        // Score 2 was in the damaged file and 1 in the copy. The one save per pass leaves that
        // copy at 1, which the next pass relies on.
        EXPECT_EQ(store.get("score"), 1);
        EXPECT_TRUE(save(store, 5));
        EXPECT_EQ(reopen(storage), 5);
    }
    EXPECT_EQ(storage.files["game.json.damaged"], damages[0]);
    // Later damaged files get a number, so they do not overwrite the first.
    EXPECT_EQ(storage.files["game.json.damaged4"], damages[3]);
    EXPECT_EQ(simulation.host.timesLogged("last good copy"), 4);
}

} // namespace
} // namespace scurrabel
