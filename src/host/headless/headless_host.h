#pragma once

#include "host/embedded_files.h"
#include "host/headless/memory_storage.h"
#include "host/headless/offscreen_graphics.h"
#include "host/headless/simulated_audio.h"
#include "runtime/host.h"

#include <functional>
#include <map>

namespace scurrabel {

/// The device that the driver knows by that name: "ios", "ios-slow", "android" or "browser".
std::optional<DeviceInfo> deviceProfile(std::string_view name);

struct HeadlessOptions {
    DeviceInfo device;
    std::uint64_t seed = 1;
    /// Where the stores are kept; give two runs the same one to restart the game. By default a new one in memory.
    std::shared_ptr<Storage> storage;
    /// By default every remote load fails.
    std::shared_ptr<Network> network;
    /// Files that stand in front of the application directory's; an absent value hides the file.
    std::map<std::string, std::optional<std::string>, std::less<>> files;
    /// The compiled-in files by name. The game's own are `embeddedFiles()`.
    EmbeddedFiles embedded;
    /// Hears each line of the log as it is written; without it the lines are kept in `logLines`.
    std::function<void(const std::string&)> log;
};

/// A machine without window, speaker or real time, which remembers what it was asked to do.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(HeadlessOptions options);
    ~HeadlessHost() override;

    const DeviceInfo& device() const override { return options.device; }
    OffscreenGraphics& graphics() override { return _graphics; }
    Typeface& typeface() override;
    SimulatedAudio& audio() override { return _audio; }
    Network& network() override { return *options.network; }
    Storage& storage() override { return *options.storage; }

    double elapsed() const override { return clock; }
    double wallClock() const override;
    std::uint64_t randomSeed() const override { return options.seed; }
    MemoryFigures memory() const override;

    std::optional<std::string> readFile(const std::string& path) override;
    std::optional<std::string_view> embedded(std::string_view name) const override;

    void log(const std::string& line) override;
    bool openUrl(const std::string& address) override;
    void fail(const std::string& message) override { failure = failure.value_or(message); }

    /// How many of `logLines` hold the text.
    int timesLogged(std::string_view text) const;

    HeadlessOptions options;
    /// Milliseconds since the start.
    double clock = 0;
    std::vector<std::string> logLines;
    std::vector<std::string> openedUrls;
    /// The message with which the game gave up.
    std::optional<std::string> failure;

private:
    OffscreenGraphics _graphics;
    SimulatedAudio _audio{clock};
    std::unique_ptr<Typeface> _typeface;
};

} // namespace scurrabel
