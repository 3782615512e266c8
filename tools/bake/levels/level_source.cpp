/*
 * Reads level files into `LevelSource` values and answers questions about their grids. `Reader`
 * goes through a text line by line: header fields come first, and after the first sector title
 * every line is a row or another title. Faults are gathered per line and then per level, so that
 * one run reports as many as it can, and nothing is returned if there are any. The grid queries
 * `at`, `signAt` and `runsOf` build on each other and give both checks and layout the same view of
 * borders.
 */
#include "bake/levels/level_source.h"

#include "bake/files.h"
#include "bake/levels/legend.h"
#include "runtime/text.h"

#include <algorithm>
#include <set>

namespace scurrabel {
namespace {

constexpr std::string_view sectorWord = "sector";

// Drops the empty words that several blanks in a row leave behind. The words are views into the
// text.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words = split(text, ' ');
    std::erase(words, "");
    return words;
}

// The negated test also turns away NaN, which fails every comparison. The upper bound keeps the
// later conversions to int in range.
double amountOf(std::string_view word) {
    const double value = toNumber(word);
    if (!(value >= 0 && value < 1e6))
        throw BakeError(concat("'", word, "' is not an amount"));
    return value;
}

// Good for one text only: `read` moves the level out at its end.
class Reader {
public:
    explicit Reader(int number) { _level.number = number; }

    LevelSource read(std::string_view text) {
        for (const std::string_view line : split(text, '\n')) {
            ++_line;
            try {
                // Cuts the comment off first, so a line that holds nothing else counts as empty.
                // Without a comment, `find` gives npos and the whole line stays.
                readLine(trim(line.substr(0, line.find("//"))));
            } catch (const BakeError& error) {
                _problems.push_back(_level.at(_line, error.what()));
            }
        }
        // A field with a bad value is not called missing too, since `readField` notes the key
        // before it reads the value.
        for (const std::string_view key : {"idea", "location", "modes", "pursuer", "stars"})
            if (!_keys.contains(key) && (key != "stars" || _level.number != surviveLevel))
                _problems.push_back(_level.at(1, concat("the header lacks '", key, ":'")));
        if (_level.sectors.empty())
            _problems.push_back(_level.at(_line, "there is no sector"));
        // Must come before the move, so that no faulty level gets out.
        failOnProblems(_problems);
        return std::move(_level);
    }

private:
    // The order of the tests matters. Once a sector has begun, 'draft' or a header field would be
    // taken for a row. Only the first colon divides a field, so an idea may contain more of them.
    void readLine(std::string_view line) {
        if (line.empty())
            return;
        if (line.starts_with(sectorWord))
            beginSector(trim(line.substr(sectorWord.size())));
        else if (!_level.sectors.empty())
            readRow(line);
        else if (line == "draft")
            _level.isDraft = true;
        else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
            readField(line.substr(0, colon), trim(line.substr(colon + 1)));
        else
            throw BakeError("expected 'name: value' or 'sector'");
    }

    void readField(std::string_view key, std::string_view value) {
        if (!_keys.insert(key).second)
            throw BakeError(concat("'", key, "' is given twice"));
        if (key == "idea")
            _level.idea = value;
        else if (key == "location")
            readLocation(value);
        else if (key == "modes")
            readModes(value);
        else if (key == "pursuer")
            readPursuer(wordsOf(value));
        else if (key == "stars")
            readStars(wordsOf(value));
        else
            throw BakeError(concat("the header has no '", key, "'"));
    }

    void readLocation(std::string_view value) {
        // A fraction is cut off before the range test, so 0.5 becomes 0 and is refused.
        _level.location = static_cast<int>(amountOf(value));
        if (_level.location < 1 || _level.location > locationCount)
            throw BakeError("the location is 1, 2 or 3");
    }

    void readModes(std::string_view value) {
        // All modes are off from the start, so there is nothing to set.
        if (value == "none")
            return;
        for (const std::string_view word : wordsOf(value)) {
            const auto isNamed = [&](const ButtonMode& mode) { return mode.word == word; };
            const auto mode = std::find_if(buttonModes.begin(), buttonModes.end(), isNamed);
            if (mode == buttonModes.end())
                throw BakeError("the modes are 'none', or any of 'strike boar fly'");
            // The position in `buttonModes` is also the mode's place in the level.
            _level.modes[mode - buttonModes.begin()] = true;
        }
    }

    void readPursuer(const std::vector<std::string_view>& words) {
        // The count is tested first, so that the indexing stays in bounds. Names sit at the even
        // places and values at the odd ones: 'start 30 rest 10 move 5 step 2' gives 30, 10, 5 and
        // 2.
        if (words.size() != 8 || join(" ", words[0], words[2], words[4], words[6]) != "start rest move step")
            throw BakeError("expected 'pursuer: start N rest N move N step N'");
        _level.pursuer = {amountOf(words[1]), amountOf(words[3]), amountOf(words[5]), amountOf(words[7])};
    }

    void readStars(const std::vector<std::string_view>& words) {
        // Guards the transform below, which writes one threshold per word into an array of fixed
        // size.
        if (words.size() != _level.stars.size())
            throw BakeError("expected three fruit counts");
        std::transform(words.begin(), words.end(), _level.stars.begin(), amountOf);
        _level.starsLine = _line;
    }

    // Starts with a full grid of empty rows, all placed at the title's line, which `readRow` then
    // replaces from below.
    void beginSector(std::string_view title) {
        SectorGrid& sector = _level.sectors.emplace_back();
        sector.title = title;
        sector.titleLine = _line;
        sector.rows.fill(std::string(SectorGrid::columnCount, Signs::empty));
        sector.lines.fill(_line);
        _rowsRead = 0;
    }

    /// Rows come in from below, so the last one is the floor however many are left out above.
    void readRow(std::string_view row) {
        if (++_rowsRead > SectorGrid::rowCount)
            throw BakeError(concat("a sector has at most ", SectorGrid::rowCount, " rows"));
        if (row.size() != SectorGrid::columnCount)
            throw BakeError(concat("the row has ", row.size(), " columns, not ", SectorGrid::columnCount));
        SectorGrid& sector = _level.sectors.back();
        // Moves each row up by one and drops the top one, which is still a blank because of the
        // row limit. After three rows they lie in 8, 9 and 10, and 0 to 7 are empty. The lines
        // must shift in step, or problems would point at the wrong row.
        std::shift_left(sector.rows.begin(), sector.rows.end(), 1);
        std::shift_left(sector.lines.begin(), sector.lines.end(), 1);
        sector.rows.back() = row;
        sector.lines.back() = _line;
    }

    LevelSource _level;
    int _line = 0;
    int _rowsRead = 0;
    // Views into the text given to `read`, which must outlive them.
    std::set<std::string_view> _keys;
    std::vector<std::string> _problems;
};

} // namespace

// There is no source behind it, so its line numbers stay 0.
SectorGrid SectorGrid::flat(std::string title) {
    SectorGrid sector{.title = std::move(title)};
    sector.rows.fill(std::string(columnCount, Signs::empty));
    sector.rows.back().assign(columnCount, Signs::floor);
    return sector;
}

// Lets callers look past a border without a test of their own.
char SectorGrid::at(int row, int column) const {
    return row >= 0 && row < rowCount && column >= 0 && column < columnCount ? rows[row][column] : Signs::empty;
}

// Pads to two digits, so 7 gives level_07 and 24 gives level_24.
std::string LevelSource::nameOf(int number) {
    return number == surviveLevel ? "survive" : concat("level_", number / 10, number % 10);
}

LevelSource LevelSource::parse(int number, std::string_view text) {
    return Reader(number).read(text);
}

LevelSource LevelSource::read(const std::filesystem::path& folder, int number) {
    return parse(number, readFile(folder / (nameOf(number) + ".txt")));
}

std::string LevelSource::at(int line, std::string_view message) const {
    return concat(nameOf(number), ".txt:", line, ": ", message);
}

char LevelSource::signAt(std::size_t sector, int row, int column) const {
    if (column >= 0 && column < SectorGrid::columnCount)
        return sectors[sector].at(row, column);
    // For the first sector, `sector - 1` wraps round to the largest value, which the size test
    // below catches as no neighbour.
    const std::size_t neighbour = column < 0 ? sector - 1 : sector + 1;
    // The floor is taken to go on even where this sector ends in something else, so floor at a
    // level's outer border gets no end piece.
    if (number == surviveLevel || neighbour >= sectors.size())
        return row == SectorGrid::floorRow ? Signs::floor : Signs::empty;
    return sectors[neighbour].at(row, column < 0 ? SectorGrid::columnCount - 1 : 0);
}

// Floor in columns 0 to 9 and 14 to 31 with water between gives runs of 10 and 18. A border is
// open when the neighbour's nearest cell holds the same sign, so a platform across two sectors
// becomes two runs that join without ends.
std::vector<GroundRun> LevelSource::runsOf(std::size_t sector) const {
    std::vector<GroundRun> runs;
    for (int row = 0; row < SectorGrid::rowCount; ++row) {
        for (int first = 0, end = 0; first < SectorGrid::columnCount; first = end) {
            const char sign = signAt(sector, row, first);
            // `end` starts at `first`, whose sign matches itself, so each round moves on by at
            // least one column.
            while (end < SectorGrid::columnCount && signAt(sector, row, end) == sign)
                ++end;
            if (isGround(sign))
                runs.push_back({sign, row, first, end - first, signAt(sector, row, first - 1) == sign,
                                signAt(sector, row, end) == sign});
        }
    }
    return runs;
}

// Adds up what each thing is worth, not how many there are. `checkLevels` holds the highest star
// against this sum.
int LevelSource::fruit() const {
    int sum = 0;
    for (const SectorGrid& sector : sectors)
        for (const std::string& row : sector.rows)
            for (const char sign : row)
                if (const Thing* thing = findThing(sign))
                    sum += thing->fruit;
    return sum;
}

std::vector<LevelSource> readLevels(const std::filesystem::path& folder) {
    std::vector<LevelSource> levels;
    std::vector<std::string> problems;
    // One level's faults do not keep the next from being read. A failed level leaves a gap in the
    // list, but then `failOnProblems` throws, so a returned list has each level at the index of
    // its number.
    for (int number = surviveLevel; number <= lastLevel; ++number) {
        try {
            levels.push_back(LevelSource::read(folder, number));
        } catch (const BakeError& error) {
            problems.emplace_back(error.what());
        }
    }
    failOnProblems(problems);
    return levels;
}

} // namespace scurrabel
