#pragma once

#include "host/headless/memory_storage.h"

#include <map>

namespace scurrabel {

/// The player's best results as a new start of the game would read them from the stores: the fruit and the time of
/// each level, the medals won and the best scores.
struct Bests {
    /// Of the stores' files as they are now. The game must be running, with its progress store open.
    static Bests read(const MemoryStorage& storage);

    /// Describes what `now` has lost or made worse of these; empty when nothing.
    std::string lostIn(const Bests& now) const;

    /// A larger value is better: fruit, scores, and 1 for a medal won.
    std::map<std::string, double> larger;
    /// A smaller value is better: the times.
    std::map<std::string, double> smaller;
};

/// Counts the changes to its files, so that the bests are read only when they may have changed.
class CountingStorage : public MemoryStorage {
public:
    bool write(const std::string& name, std::string_view bytes) override {
        ++changes;
        return MemoryStorage::write(name, bytes);
    }
    bool rename(const std::string& from, const std::string& to) override {
        ++changes;
        return MemoryStorage::rename(from, to);
    }

    long changes = 0;
};

} // namespace scurrabel
