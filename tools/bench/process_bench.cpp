#include "replay.h"

#include "host/handle.h"
#include "host/native/machine.h"
#include "runtime/text.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>

#include <SDL.h>

#include <fstream>
#include <sstream>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scurrabel {
namespace {

/// The files that the game makes textures of at its start.
std::vector<std::string> startPictures() {
    std::vector<std::string> files{applicationDirectory() / "preroll/preroll.png"};
    for (const auto& atlas : std::filesystem::directory_iterator(applicationDirectory() / "dep/png/x2"))
        files.push_back(atlas.path());
    return files;
}

/// A program of this build, whose log is read through a pipe. It is ended with this object.
class Child {
public:
    Child(const char* name, std::vector<std::string> words) {
        words.insert(words.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
        std::vector<char*> arguments(words.size() + 1);
        std::transform(words.begin(), words.end(), arguments.begin(), [](std::string& word) { return word.data(); });
        int ends[2];
        if (pipe(ends) != 0)
            return;
        _pid = fork();
        if (_pid == 0) {
            dup2(ends[1], STDERR_FILENO);
            execv(arguments[0], arguments.data());
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        _log = ends[0];
    }

    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_log >= 0)
            close(_log);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Reads the log until it holds the text, or for so long at most. False when the text has not come.
    bool read(std::string_view text, double seconds = 30) {
        const auto end = deadline(seconds);
        while (!contains(_text, text))
            if (!readPiece(end))
                return false;
        return true;
    }

    /// Reads the log for so long, so that the program is never held up by a full pipe.
    void readFor(double seconds) {
        for (const auto end = deadline(seconds); readPiece(end);) {
        }
    }

    /// The processor time that the program's threads have used so far.
    double cpuSeconds() const {
        std::ifstream file(concat("/proc/", _pid, "/stat"));
        std::string field;
        // The fields after the parenthesised name, of which user and system time are the 12th and 13th.
        while (file >> field && !field.ends_with(')')) {
        }
        std::istringstream fields(std::string(std::istreambuf_iterator<char>(file), {}));
        double ticks = 0;
        for (int index = 0; index < 13 && fields >> field; ++index)
            if (index >= 11)
                ticks += toNumber(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    static std::chrono::steady_clock::time_point deadline(double seconds) {
        return std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    }

    /// False when the time is up or the program has ended.
    bool readPiece(std::chrono::steady_clock::time_point end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd log{_log, POLLIN, 0};
        if (_log < 0 || left.count() <= 0 || poll(&log, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char piece[4096];
        const ssize_t size = ::read(_log, piece, sizeof piece);
        if (size > 0)
            _text.append(piece, size);
        return size > 0;
    }

    pid_t _pid = -1;
    int _log = -1;
    std::string _text;
};

/// Starts a program of this build, and ends it once its log holds the text. Nothing when it never does.
std::optional<double> secondsUntilLogged(const char* name, std::vector<std::string> words, std::string_view text) {
    std::optional<Child> child;
    bool logged = false;
    const double seconds = secondsOf([&] { logged = child.emplace(name, std::move(words)).read(text); });
    return logged ? std::optional(seconds) : std::nullopt;
}

void startingTheGame(benchmark::State& state) {
    const TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.path.c_str(), 1);
    std::vector<double> own, bare;
    for ([[maybe_unused]] auto iteration : state) {
        const auto game = secondsUntilLogged("scurrabel", {}, "iniForm,main_menu");
        const auto yardstick = secondsUntilLogged("scurrabel-bare-start", startPictures(), "loaded");
        if (!game || !yardstick) {
            state.SkipWithError("the game does not start here; it needs a display");
            return;
        }
        own.push_back(*game);
        bare.push_back(*yardstick);
        state.SetIterationTime(*game);
    }
    state.counters["times_bare_sdl"] = median(own) / median(bare);

    double atlasBytes = 0;
    for (const std::string& file : startPictures())
        if (const auto size = peekImageSize(readWholeFile(file).value_or("")); size && contains(file, "/dep/png/"))
            atlasBytes += 4.0 * size->width * size->height;
    state.counters["atlases_MiB"] = atlasBytes / 0x1p20;
}
BENCHMARK(startingTheGame)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

/// The share of one core that the program uses over the next seconds.
double busyness(Child& program, double seconds) {
    const double before = program.cpuSeconds();
    program.readFor(seconds);
    return (program.cpuSeconds() - before) / seconds;
}

/// The game at its main menu, and then in the background, once a window of the benchmark's own has taken the focus.
/// The game logs nothing as it goes into the background: what its processor time does in either state tells.
void cpuWhileDeactivated(benchmark::State& state) {
    constexpr double seconds = 4;
    const TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.path.c_str(), 1);
    for ([[maybe_unused]] auto iteration : state) {
        Child game("scurrabel", {});
        if (!game.read("iniForm,main_menu") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError("the game does not start here; it needs a display");
            return;
        }
        game.readFor(1);
        state.counters["active_percent"] = 100 * busyness(game, seconds);
        const Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("Elsewhere", 0, 0, 64, 64, 0));
        SDL_RaiseWindow(window.get());
        SDL_SetWindowInputFocus(window.get());
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
        game.readFor(1);
        state.counters["deactivated_percent"] = 100 * busyness(game, seconds);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(cpuWhileDeactivated)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scurrabel
