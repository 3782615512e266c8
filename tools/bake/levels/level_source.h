#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

inline constexpr int surviveLevel = 0;
inline constexpr int lastLevel = 24;

/// One sector as its designer drew it. Every second row, from the first, is a line on which platforms lie.
struct SectorGrid {
    static constexpr int columnCount = 32;
    static constexpr int rowCount = 11;
    static constexpr int floorRow = rowCount - 1;
    static constexpr int columnWidth = 64;
    /// From one sector's origin to the next one's: the game lets them overlap.
    static constexpr int pitch = columnCount * columnWidth - 3;

    /// A sector of nothing but floor.
    static SectorGrid flat(std::string title);
    static constexpr int topOf(int row) { return 20 + 60 * row; }

    /// Empty outside the grid.
    char at(int row, int column) const;

    std::string title;
    std::array<std::string, rowCount> rows;
    /// In the source. A row that it leaves out has the title's line.
    int titleLine = 0;
    std::array<int, rowCount> lines{};
};

/// Neighbouring cells of one row that hold the same ground.
struct GroundRun {
    char sign;
    int row;
    int first;
    int length;
    /// Whether it goes on beyond the sector's border, and so has no end piece there.
    bool openLeft = false, openRight = false;
};

/// Seconds, and pixels a tick.
struct PursuerValues {
    double start = 999, rest = 999, move = 0, step = 0;
};

/// A file of assets/levels/, which docs/levels.md describes.
struct LevelSource {
    /// "level_07" or "survive".
    static std::string nameOf(int number);
    /// Throws a `BakeError` that lists, with their lines, the faults of form. `checkLevels` finds the others.
    static LevelSource parse(int number, std::string_view text);
    static LevelSource read(const std::filesystem::path& folder, int number);

    /// The message with the file and the line before it.
    std::string at(int line, std::string_view message) const;
    /// Column -1 and the one after the last are those of the neighbours. Where there is none, or it may be any, only
    /// the floor goes on.
    char signAt(std::size_t sector, int row, int column) const;
    std::vector<GroundRun> runsOf(std::size_t sector) const;
    /// What all of its fruit counts.
    int fruit() const;

    int number = 0;
    std::string idea;
    int location = 0;
    /// By `buttonModes`.
    std::array<bool, 3> modes{};
    PursuerValues pursuer;
    /// All 0 in the survive run.
    std::array<int, 3> stars{};
    int starsLine = 0;
    /// A draft may have any number of sectors, and repeat those of others.
    bool isDraft = false;
    std::vector<SectorGrid> sectors;
};

/// The survive run and then the company levels, so that each one's index is its number.
std::vector<LevelSource> readLevels(const std::filesystem::path& folder);

} // namespace scurrabel
