#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace scurrabel {

/// Takes the game back in time. The game cannot copy its own state, so this copies its memory: all that was allocated
/// inside a `Scope`, and the program's static variables. That is many times cheaper than a `fork`.
///
/// There is one in a process at most, with no second thread, and the process must end by `_exit`. What the caller
/// wants to keep across a `restore` must be allocated outside every scope, and lie in no static variable.
class Rewinder {
public:
    static constexpr std::size_t pageSize = 4096;

    struct Difference;
    using Checkpoint = std::shared_ptr<const Difference>;

    /// While one exists, `new` gives memory that is rewound. Scopes do not nest.
    struct Scope {
        Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();
    };

    /// Starts to watch for writes: make it once the game has loaded, and the loaded data is never copied.
    Rewinder();

    Checkpoint save();
    void restore(const Checkpoint& checkpoint);

private:
    /// Memory is compared in lines. Most of a page is the same from one frame to the next.
    using Line = std::array<std::byte, 64>;
    static constexpr std::size_t linesPerPage = pageSize / sizeof(Line);
    /// The contents of `_stretches`, as far as there were any when it was taken.
    using Image = std::vector<Line>;

    /// Memory that has been written to since the watch began, or may have been.
    struct Stretch {
        Line* begin;
        std::size_t lines;
    };

    struct Change {
        Line* place;
        Line content;
    };

    void watch(std::byte* begin, std::size_t size);
    void noteFirstWrite(std::byte* address);
    void takeBase();

    std::vector<Stretch> _stretches;
    /// What each stretch held when it was first watched, and so in every image that is older than that.
    Image _firstContents;
    /// What new checkpoints are compared with.
    std::shared_ptr<const Image> _base;
    int _savesOnBase = 0;
    std::vector<Change> _changes;
};

} // namespace scurrabel
