/*
 * Runs the solver from the command line. `main` checks the command and splits the options, and
 * `solve` reads the chosen levels and goes through them one by one. Pictures for "draw" are
 * written on the spot, while the other commands gather trials, which are run together at the end.
 * Failures are counted all the way up and decide the exit status.
 */
#include "bake/arguments.h"
#include "bake/files.h"
#include "bake/levels/legend.h"
#include "bake/levels/level_check.h"
#include "bake/pictures/png.h"
#include "runtime/text.h"
#include "solve/level_picture.h"
#include "solve/trial_sets.h"

#include <cstdio>
#include <thread>

namespace scurrabel {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    R"(scurrabel-solve run LEVEL... [--fruit] [--windows] [--picture PNG] [--script FILE] [--in-order]
    [--shift N] [--every N] [--without strike,boar,fly] [--seed N] [--device NAME] [--screen WxH]
scurrabel-solve draw LEVEL... --picture PNG
scurrabel-solve solutions [LEVEL...]
scurrabel-solve check [LEVEL...] [--quick]
A LEVEL is a number, a range such as 9-16, or "survive". Also: [--width N] [--jobs N] [--per-row N] [--assets FOLDER]
)";

// The beam width when fruit is wanted. Before any widening by a retry, the best kind of run may
// keep 12 runs at a stage, the second 6 and the third 4.
constexpr int fruitWidth = 12;

fs::path assetsFolder(const Arguments& arguments) {
    if (arguments.has("--assets"))
        return arguments.text("--assets");
    // Climbs from the current folder towards the root. The root itself has no relative path, which
    // ends the loop.
    for (fs::path folder = fs::current_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "assets/levels"))
            return folder / "assets";
    throw BakeError("no assets/levels here or above: name the folder with --assets");
}

int countOf(const Arguments& arguments, const std::string& name, int fallback, int least = 1) {
    const double value = arguments.number(name, fallback);
    // Written as a negation so that a value that is not a number is refused too. The upper bound
    // keeps the cast within an `int`, and the cast drops a fraction: 2.7 counts as 2.
    if (!(value >= least && value <= 1e6))
        throw BakeError(concat(name, " takes a count from ", least));
    return static_cast<int>(value);
}

/// The levels that are named, or else all; read and checked.
std::vector<LevelSource> chosenLevels(const Arguments& arguments) {
    std::vector<LevelSource> levels;
    for (const std::string& word : arguments.rest.empty() ? std::vector{concat("0-", lastLevel)} : arguments.rest) {
        // "9-16" gives two ends. A single number gives one part, which is both front and back, so
        // it becomes a range of one level.
        const std::vector<std::string_view> ends = split(word == "survive" ? "0" : std::string_view(word), '-');
        const double first = toNumber(ends.front()), last = toNumber(ends.back());
        if (!(first <= last && last <= lastLevel))
            throw BakeError("there is no level " + word);
        for (int number = static_cast<int>(first); number <= last; ++number)
            levels.push_back(LevelSource::read(assetsFolder(arguments) / "levels", number));
    }
    // The rest of the game is read only to find sectors that the chosen levels repeat; one that does not read is
    // someone's work in progress, and its own check will tell.
    std::vector<LevelSource> others;
    for (int number = 0; number <= lastLevel; ++number) {
        // Chosen levels are left out here, so that none is compared with a second copy of itself.
        // They were read outside the `try`, where an error ends the program.
        const bool isChosen =
            std::any_of(levels.begin(), levels.end(), [&](const auto& level) { return level.number == number; });
        try {
            if (!isChosen)
                others.push_back(LevelSource::read(assetsFolder(arguments) / "levels", number));
        } catch (const BakeError&) {
        }
    }
    checkLevels(levels, others);
    return levels;
}

/// Empty without the option. A "%" in it stands for the level's name.
fs::path outputOf(const Arguments& arguments, const std::string& option, const LevelSource& level) {
    // With several levels, the "%" is what gives each a file of its own.
    return arguments.has(option) ? replaceAll(arguments.text(option), "%", LevelSource::nameOf(level.number)) : "";
}

// Starts from the level's own trial and lets the options change it. The trial's values serve as
// fallbacks for "--every" and "--seed", so without these options they stay as they are.
// "--in-order" has an effect on the survive level alone.
Trial runTrial(const LevelSource& level, const Arguments& arguments) {
    const bool isInOrder = level.number == surviveLevel && arguments.has("--in-order");
    Trial trial = isInOrder ? surviveInOrder(level) : winningTrial(level);
    if (arguments.has("--fruit")) {
        trial.search.wantsFruit = true;
        trial.search.width = fruitWidth;
    }
    trial.search.every = countOf(arguments, "--every", trial.search.every);
    // Falls back to 0 and not to the trial's own shift. The search counts it in sixtieths of a
    // second: at 120 frames per second, a shift of 3 lets 6 frames pass before the first input.
    trial.search.shift = countOf(arguments, "--shift", 0, 0);
    trial.game.seed = countOf(arguments, "--seed", trial.game.seed, 0);
    if (arguments.has("--device"))
        trial.game.device = arguments.text("--device");
    if (arguments.has("--screen"))
        trial.game.screen = arguments.text("--screen");
    // The list is not split: a mode is switched off when its word occurs anywhere in the text.
    // `modes` must have the same order as `buttonModes`.
    for (std::size_t mode = 0; arguments.has("--without") && mode < buttonModes.size(); ++mode)
        if (contains(arguments.text("--without"), buttonModes[mode].word))
            trial.level.modes[mode] = false;
    trial.showsFigures = true;
    trial.script = outputOf(arguments, "--script", level);
    return trial;
}

Trial solutionTrial(const LevelSource& level, const Arguments& arguments) {
    Trial trial(level);
    // Replaces the search options as a whole, so the fields not named here go back to their
    // defaults.
    trial.search = {.wantsFruit = true, .width = fruitWidth};
    trial.demand = Trial::Demand::ThreeStars;
    trial.script = assetsFolder(arguments) / "levels/solutions" / (trial.file + ".txt");
    return trial;
}

/// Gives how many things failed.
int solve(std::string_view command, const Arguments& arguments) {
    const std::vector<LevelSource> levels = chosenLevels(arguments);
    const Art art(assetsFolder(arguments) / "art");
    const int sectorsPerRow = countOf(arguments, "--per-row", 3);
    std::vector<Trial> trials;
    int failures = 0;
    for (const LevelSource& level : levels) {
        // Marks where this level's trials begin, so that the loop below sets the shared options on
        // these alone. For "draw" there are none, and the span is empty.
        const std::size_t first = trials.size();
        if (command == "run") {
            trials.push_back(runTrial(level, arguments));
        } else if (command == "draw") {
            writeFile(replaceAll(arguments.text("--picture"), "%", LevelSource::nameOf(level.number)),
                      encodePng(drawLevel(level, art.library, {}, sectorsPerRow)));
        } else if (command == "solutions") {
            // The survive level is passed over without counting as a failure.
            if (level.number != surviveLevel)
                trials.push_back(solutionTrial(level, arguments));
        } else if (level.isDraft) {
            // Only "check" refuses a draft; the other commands take it like any level.
            std::printf("FAIL %s: is a draft\n", LevelSource::nameOf(level.number).c_str());
            ++failures;
        } else {
            const std::vector<Trial> proof = proofOf(level, arguments.has("--quick"));
            trials.insert(trials.end(), proof.begin(), proof.end());
        }
        for (Trial& trial : std::span(trials).subspan(first)) {
            // Comes after the trial is made, so "--width" also overrides the width that "--fruit"
            // has set.
            trial.search.width = countOf(arguments, "--width", trial.search.width);
            trial.showsWindows = arguments.has("--windows");
            trial.picture = outputOf(arguments, "--picture", level);
            trial.sectorsPerRow = sectorsPerRow;
        }
    }
    // `hardware_concurrency` may give 0 when the number is not known, and one core halves to 0;
    // both become 1 job.
    const int halfOfTheCores = std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 2));
    return failures + runTrials(trials, art, countOf(arguments, "--jobs", halfOfTheCores));
}

} // namespace
} // namespace scurrabel

// The `try` spans the whole body, so an error from any step prints its message and ends with
// `EXIT_FAILURE`. A missing or unknown command gives 2 instead.
int main(int count, char** words) try {
    using namespace scurrabel;
    const std::set<std::string_view> commands{"run", "draw", "solutions", "check"};
    if (count < 2 || !commands.contains(words[1])) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The first list holds the options that take a value, the second the plain switches. A new
    // option must be entered in the one that fits how it is read.
    const Arguments arguments({words + 2, words + count},
                              {"--assets", "--jobs", "--width", "--per-row", "--picture", "--script", "--shift",
                               "--every", "--without", "--seed", "--device", "--screen"},
                              {"--fruit", "--windows", "--in-order", "--quick"});
    const int failures = solve(words[1], arguments);
    if (failures > 0)
        std::printf("%d failed\n", failures);
    return failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
