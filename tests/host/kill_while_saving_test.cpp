#include "drive/driver.h"
#include "framework/framework.h"
#include "game/games/game_engine.h"
#include "host/native/folder_storage.h"
#include "runtime/store.h"
#include "runtime/text.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <random>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scurrabel {
namespace {

constexpr int rounds = 200;
constexpr unsigned levels = 8;
constexpr double slowestTime = 1e9;
constexpr const char* progressStore = "com.kelmaris.scurrabel";
constexpr const char* settingsStore = "full_gameframework_v1.0";
constexpr const char* ready = "ready";

/// In a child process: the real game on the folder, saving as fast as it can, one setting and two results at a time.
/// After each save that is done it writes its number, which is also the fruit of a level, on a line of `report`.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& folder, int firstSave, int report) {
    try {
        Driver game({.device = deviceProfile("ios").value(), .storage = std::make_shared<FolderStorage>(folder)});
        game.until("main_menu");
        game.press("settings_btn");
        game.until("settings");
        dprintf(report, "%s\n", ready);
        GameEngine& engine = GameEngine::instance();
        for (int save = firstSave;; ++save) {
            game.press("m1");
            engine.setLevelFructs(0, save % levels, save);
            engine.setLevelTime(0, save % levels, static_cast<std::uint32_t>(slowestTime - save));
            dprintf(report, "%d\n", save);
        }
    } catch (const std::exception& error) {
        dprintf(report, "error %s\n", error.what());
    }
    _exit(EXIT_FAILURE);
}

/// A game in a child process, which is killed at a moment of the caller's choosing.
class Child {
public:
    Child(const std::filesystem::path& folder, int firstSave) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("no pipe");
        _pid = fork();
        if (_pid == 0) {
            close(ends[0]);
            saveUntilKilled(folder, firstSave, ends[1]);
        }
        close(ends[1]);
        _output = ends[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { close(_output); }

    /// Whether the game says that it is ready within the time.
    bool awaitReady(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (_received.find(ready) == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd output{_output, POLLIN, 0};
            if (poll(&output, 1, 10) > 0 && !readSome())
                return false;
        }
        return _received.find(ready) != std::string::npos;
    }

    /// Gives the lines that it wrote.
    std::vector<std::string> kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself: " << status;
        while (readSome()) {
        }
        std::vector<std::string> lines;
        for (std::string_view line : split(_received, '\n'))
            if (!line.empty())
                lines.emplace_back(line);
        return lines;
    }

private:
    bool readSome() {
        char buffer[4096];
        const ssize_t count = read(_output, buffer, sizeof buffer);
        if (count > 0)
            _received.append(buffer, count);
        return count > 0;
    }

    pid_t _pid;
    int _output;
    std::string _received;
};

/// What the saves that were done promise of each level.
struct Promised {
    double fruit[levels] = {};
    bool music = false;
};

/// The entry of a level of the first pack, or null.
nlohmann::json result(const Store& progress, std::string_view key, unsigned level) {
    const nlohmann::json& lists = progress.get(key);
    const bool present = lists.is_array() && !lists.empty() && lists[0].is_array() && level < lists[0].size();
    return present ? lists[0][level] : nlohmann::json();
}

/// Opens the stores as a new start would, in a program of its own, and checks them against what was promised.
void expectKept(const std::filesystem::path& folder, const Promised& promised) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    const Simulation program;
    FolderStorage storage(folder);
    const Store progress(storage, progressStore);
    const Store settings(storage, settingsStore);
    for (unsigned level = 0; level < levels; ++level) {
        const nlohmann::json fruit = result(progress, GameEngine::SO_FRUCTS, level);
        const nlohmann::json time = result(progress, GameEngine::SO_TIME, level);
        if (promised.fruit[level] == 0)
            continue;
        ASSERT_TRUE(fruit.is_number() && time.is_number()) << "level " << level;
        EXPECT_GE(fruit.get<double>(), promised.fruit[level]) << "level " << level;
        EXPECT_LE(time.get<double>(), slowestTime - promised.fruit[level]) << "level " << level;
    }
    if (promised.music) {
        EXPECT_TRUE(settings.get(ZelkinGameFramework::MUSIC).is_boolean()) << settings.get(ZelkinGameFramework::MUSIC);
    }
}

TEST(KillWhileSaving, EarlierProgressSurvivesEveryKill) {
    const TemporaryFolder home;
    std::mt19937 random(rounds);
    Promised promised;
    auto startUp = std::chrono::milliseconds(500);
    int kills = 0, duringStartUp = 0, saves = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(concat("round ", round));
        const auto begun = std::chrono::steady_clock::now();
        Child child(home.path, (round + 1) * 100'000);
        // A quarter of the kills fall in the start-up, which saves too.
        const bool early = random() % 4 == 0;
        if (early) {
            std::this_thread::sleep_for(startUp * (random() % 1000) / 1000);
        } else {
            ASSERT_TRUE(child.awaitReady(std::chrono::seconds(30)));
            startUp = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
        }
        const std::vector<std::string> lines = child.kill();
        ++kills;
        duringStartUp += lines.empty() || lines.front() != ready;
        for (const std::string& line : lines) {
            ASSERT_FALSE(line.starts_with("error")) << line;
            if (line == ready)
                continue;
            const int save = std::stoi(line);
            promised.fruit[save % levels] = save;
            promised.music = true;
            ++saves;
        }
        expectKept(home.path, promised);
        if (HasFailure())
            break;
    }
    EXPECT_EQ(kills, rounds);
    EXPECT_GT(duringStartUp, rounds / 10);
    EXPECT_GT(saves, rounds / 2);
}

} // namespace
} // namespace scurrabel
