#include "replay.h"

#include "host/native/machine.h"
#include "runtime/text.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>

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

/// Starts a program of this build, and ends it once its log holds the text. Nothing when it never does.
std::optional<double> secondsUntilLogged(const char* name, std::vector<std::string> words, std::string_view text) {
    words.insert(words.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
    std::vector<char*> arguments(words.size() + 1);
    std::transform(words.begin(), words.end(), arguments.begin(), [](std::string& word) { return word.data(); });
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;

    pid_t child = 0;
    std::string log;
    const double seconds = secondsOf([&] {
        child = fork();
        if (child == 0) {
            dup2(ends[1], STDERR_FILENO);
            execv(arguments[0], arguments.data());
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        char piece[4096];
        for (ssize_t size = 0; !contains(log, text) && (size = read(ends[0], piece, sizeof piece)) > 0;)
            log.append(piece, size);
    });
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(ends[0]);
    return contains(log, text) ? std::optional(seconds) : std::nullopt;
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

} // namespace
} // namespace scurrabel
