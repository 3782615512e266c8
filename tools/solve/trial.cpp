/*
 * Answers solver trials in parallel and reports on each. The parent forks one child for each trial
 * and learns the outcome from its exit status alone. Unless the demand is a loss without input,
 * the child searches for a run, plays it again to collect `_path`, and makes its verdict, figures,
 * script and picture from that path and the run's end. The verdict has to come after the replay,
 * whose path it looks into, and before the figures and windows, which are appended to the report
 * it begins.
 */
#include "solve/trial.h"

#include "bake/files.h"
#include "bake/levels/legend.h"
#include "bake/pictures/png.h"
#include "runtime/text.h"
#include "solve/level_picture.h"
#include "solve/windows.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace scurrabel {
namespace {

constexpr std::size_t windowsShown = 6;
// At 60 frames a second this is 36,000 frames without input. A hero who is still running then has
// not lost, so the trial fails.
constexpr int longestIdleSeconds = 600;

/// By `Fate` and by `Action`.
constexpr std::string_view fateWords[] = {"still runs", "won", "drowned", "knocked out", "caught by the pursuer"};
// The enum value is cast to the index, so the order here must follow the enum.
constexpr std::string_view actionWords[] = {"jump", "lift", "drop", "strike", "boar", "flight"};

std::string nameOf(const Trial& trial) {
    return trial.label.empty() ? trial.file : concat(trial.file, " (", trial.label, ")");
}

// The sector is printed counting from 1, though `place.sector` counts from 0.
std::string describe(const Trial& trial, const Place& place) {
    const SectorGrid& sector = trial.level.sectors[place.sector];
    return concat(trial.file, ".txt:", sector.titleLine, " sector ", place.sector + 1, " \"", sector.title,
                  "\", column ", std::floor(place.point.x / SectorGrid::columnWidth), ", y ",
                  std::round(place.point.y));
}

std::string listOf(const std::map<std::string_view, int>& counts) {
    std::string list;
    for (const auto& [name, count] : counts)
        list += concat(list.empty() ? "" : ", ", name, " ", count);
    return list.empty() ? "nothing" : list;
}

// Counts things by label, and water and falling ground by stretches: a cell counts only if its
// left neighbour has another sign, so three water cells side by side make one gap. This goes row
// by row.
std::map<std::string_view, int> contentsOf(const LevelSource& level) {
    std::map<std::string_view, int> counts;
    for (std::size_t index = 0; index < level.sectors.size(); ++index) {
        const SectorGrid& sector = level.sectors[index];
        for (int row = 0; row < SectorGrid::rowCount; ++row) {
            for (int column = 0; column < SectorGrid::columnCount; ++column) {
                const char sign = sector.at(row, column);
                // Whatever stands right below a rope sign is not counted as a thing, which keeps
                // the lower cells of a rope from adding to the count.
                if (const Thing* thing = findThing(sign); thing && sector.at(row - 1, column) != Signs::rope)
                    ++counts[thing->label];
                else if (sign == Signs::water && level.signAt(index, row, column - 1) != sign)
                    ++counts["gap"];
                else if (sign == Signs::falling && level.signAt(index, row, column - 1) != sign)
                    ++counts["falling run"];
            }
        }
    }
    return counts;
}

// Needs a path with a sight for every frame that has an input, since a press counts as a jump or a
// parachute by whether the hero is airborne in that frame.
std::map<std::string_view, int> mechanicsUsed(const Run& run, std::span<const Sight> path) {
    constexpr double springSpeed = -45;
    std::map<std::string_view, int> counts;
    for (const auto [frame, action] : run.inputs)
        if (action != Action::Lift)
            ++counts[action == Action::Press && path[frame].isAirborne ? "parachute" : actionWords[int(action)]];
    // Counts the frames where a state begins, so a rope held for 40 frames counts once. What
    // already holds in frame 0 is not counted.
    const auto countStarts = [&](std::string_view name, const auto& holds) {
        for (std::size_t frame = 1; frame < path.size(); ++frame)
            if (holds(path[frame]) && !holds(path[frame - 1]))
                ++counts[name];
    };
    // The comparison is exact, so `springSpeed` must equal the very value that the game sets.
    countStarts("spring", [](const Sight& sight) { return sight.arcSpeed == springSpeed; });
    countStarts("rope", [](const Sight& sight) { return sight.isOnRope; });
    countStarts("magnet", [](const Sight& sight) { return sight.hasMagnet; });
    countStarts("clones", [](const Sight& sight) { return sight.clones > 0; });
    countStarts("trolley", [](const Sight& sight) { return sight.mode == ModeId::Trolley; });
    countStarts("ghost", [](const Sight& sight) { return sight.mode == ModeId::Ghost; });
    return counts;
}

/// A trial in its own process.
class Attempt {
public:
    Attempt(const Trial& trial, const Art& art) : _trial(trial), _art(art), _game(trial.level, art, trial.game) {}

    bool run() {
        // This demand returns before any replay, so `_path` stays empty and no figures, windows,
        // script or picture are made.
        if (_trial.demand == Trial::Demand::LossWithoutInput) {
            _run.end = _game.play({}, longestIdleSeconds * _game.frameRate());
            return conclude(_run.end.fate != Fate::Won && _run.end.fate != Fate::Running);
        }
        _run = search(_game, _trial.search);
        replay();
        const bool passes =
            conclude(_run.end.fate == Fate::Won && (_trial.demand == Trial::Demand::Win || stars() == 3));
        if (_trial.showsFigures)
            addFigures();
        if (_trial.showsWindows)
            addWindows();
        // A plain winning trial writes its script even when it fails, which leaves the furthest
        // run to look at. A failed three-star trial leaves the script file as it was.
        if (!_trial.script.empty() && (passes || _trial.demand == Trial::Demand::Win))
            writeScript();
        if (!_trial.picture.empty())
            writeFile(_trial.picture, encodePng(drawLevel(_trial.level, _art.library, _path, _trial.sectorsPerRow)));
        return passes;
    }

    std::string report;

private:
    bool isEndless() const { return _trial.level.number == surviveLevel; }
    bool reachesFinish() const { return _run.end.fate == Fate::Won && !isEndless(); }

    // Counts the thresholds that the fruit reaches: with thresholds of 10, 20 and 30, a run with
    // 25 fruits has two stars.
    long stars() const {
        const auto& thresholds = _trial.level.stars;
        return std::count_if(thresholds.begin(), thresholds.end(), [&](int fruit) { return _run.end.fruit >= fruit; });
    }

    /// Plays the run once more in one piece, which also shows that rewinding has not led the search astray.
    void replay() {
        _game.restart();
        const Sight end = _game.play(_run.inputs, _run.end.frame, [&](const Sight& sight) { _path.push_back(sight); });
        // Makes the path exactly one longer than the end frame, whatever the replay delivered: a
        // run that ends at frame 1200 gets the indexes 0 to 1200. Missing sights are filled with
        // the replay's last one, and the search's own end closes the path.
        _path.resize(_run.end.frame, end);
        _path.push_back(_run.end);
        if (_run.end.fate != Fate::Won)
            return;
        // Only a won run is held to this. The throw leaves `run` before a report or any file is
        // made.
        if (end.progress != _run.end.progress || end.fruit != _run.end.fruit)
            throw BakeError(concat("the run that was found does not replay: ", fateWords[int(end.fate)], " at ",
                                   describe(_trial, end.place)));
        // Goes by the same condition as the closing line of the script, so what the script waits
        // for has been awaited here first.
        if (reachesFinish())
            _game.await("complete");
    }

    // Assigns the report where the other steps append to it, so it must run before them. The
    // verdict is decided by the caller and handed back unchanged.
    bool conclude(bool passes) {
        const Sight& end = _run.end;
        report = concat(passes ? "ok   " : "FAIL ", nameOf(_trial), ": ", fateWords[int(end.fate)]);
        if (end.fate == Fate::Won) {
            report += concat(" in ", end.frame / _game.frameRate(), " s with ", countPresses(_run.inputs), " inputs, ",
                             end.fruit, " fruit");
            if (isEndless())
                report += concat(", ", end.steps, " steps");
            else if (_trial.level.stars[0] > 0)
                report += concat(" of ", _trial.level.fruit(), ", ", stars(), " stars");
        } else {
            report += concat(" after ", end.frame / _game.frameRate(), " s at ", describe(_trial, end.place));
            if (const auto earlier = previousSector(); earlier && !passes)
                report += concat(", coming from \"", _trial.level.sectors[*earlier].title, "\"");
        }
        report += "\n";
        return passes;
    }

    // Walks back from the end to the last sight in another sector: a path through sectors 0, 1, 1,
    // 2, 2 gives 1. An empty path, or one that never left its sector, gives nothing.
    std::optional<std::size_t> previousSector() const {
        const auto isElsewhere = [&](const Sight& sight) { return sight.place.sector != _run.end.place.sector; };
        const auto found = std::find_if(_path.rbegin(), _path.rend(), isElsewhere);
        return found == _path.rend() ? std::nullopt : std::optional(found->place.sector);
    }

    void addFigures() {
        const auto isCloser = [](const Sight& a, const Sight& b) { return a.pursuerGap < b.pursuerGap; };
        // The replay leaves at least one sight in the path, so there is always an element here.
        // Among equal gaps the earliest wins.
        const Sight& closest = *std::min_element(_path.begin(), _path.end(), isCloser);
        report += concat("     length: ", _trial.level.sectors.size(), " sectors; the run covers ",
                         std::round(_run.end.progress), " px\n");
        report += concat("     holds: ", listOf(contentsOf(_trial.level)), "\n");
        report += concat("     used: ", listOf(mechanicsUsed(_run, _path)), "\n");
        report += concat("     pursuer: nearest ", std::round(closest.pursuerGap),
                         " px (it catches at 290), in sector ", closest.place.sector + 1, "\n");
    }

    void addWindows() {
        const std::vector<Window> windows = measureWindows(_game, _run);
        report += concat("     moves with less than 500 ms to spare: ", windows.size(), "\n");
        // The windows come narrowest first, so cutting the list keeps the tightest moves, while
        // the line above still gives the full number.
        for (const Window& window : std::span(windows).first(std::min(windows.size(), windowsShown)))
            report += concat("     ", std::round(window.seconds * 1000), " ms: ", actionWords[int(window.action)],
                             " at ", describe(_trial, window.place), "\n");
    }

    void writeScript() const {
        writeFile(_trial.script, concat(_game.opening(), "\n", scriptOf(_run.inputs, _run.end.frame),
                                        reachesFinish() ? "until complete\n" : ""));
    }

    // Both are only referred to and must outlive the attempt.
    const Trial& _trial;
    const Art& _art;
    Game _game;
    Run _run;
    /// A sight for each frame.
    std::vector<Sight> _path;
};

[[noreturn]] void runInThisProcess(const Trial& trial, const Art& art) {
    // `_exit` runs no destructors and flushes no streams, so the report must be flushed by hand or
    // it would be lost.
    const auto finish = [](const std::string& report, bool passes) {
        std::fputs(report.c_str(), stdout);
        std::fflush(stdout);
        _exit(passes ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    // Outside the `try`, as the rewinder must outlive whatever the game has thrown.
    std::optional<Attempt> attempt;
    try {
        const bool passes = attempt.emplace(trial, art).run();
        finish(attempt->report, passes);
    } catch (const std::exception& error) {
        finish(concat("FAIL ", nameOf(trial), ": ", error.what(), "\n"), false);
    }
    // Not reached, as both ways above end in `_exit`; the compiler cannot tell that from the
    // lambda, and this function must not return.
    std::abort();
}

} // namespace

int runTrials(std::span<const Trial> trials, const Art& art, int jobs) {
    std::map<pid_t, const Trial*> running;
    int failures = 0;
    // Takes whichever child ends first, so there must be one running, and each child of this
    // process must be in the map. A failed exit and a signal both give a nonzero status and count
    // once; a signal gets its line from the parent, as the child did not reach its own exit.
    const auto awaitOne = [&] {
        int status = 0;
        const Trial* trial = running.extract(wait(&status)).mapped();
        failures += status != 0;
        if (WIFSIGNALED(status))
            std::printf("FAIL %s: ended by signal %d\n", nameOf(*trial).c_str(), WTERMSIG(status));
    };
    for (const Trial& trial : trials) {
        // With two jobs, the third trial waits here until one of the first two has ended. `jobs`
        // must be at least 1, or the first turn would wait for a child that does not exist.
        if (std::ssize(running) >= jobs)
            awaitOne();
        // The child inherits a copy of the output buffer, and its own flush would print any text
        // still waiting there a second time.
        std::fflush(stdout);
        const pid_t process = fork();
        if (process < 0)
            throw BakeError("no further process can be started");
        // The child never comes back from this call, so only the parent goes on with the loop.
        if (process == 0)
            runInThisProcess(trial, art);
        // Points into the caller's span, which stays in place until the last child has been
        // awaited below.
        running[process] = &trial;
    }
    while (!running.empty())
        awaitOne();
    return failures;
}

} // namespace scurrabel
