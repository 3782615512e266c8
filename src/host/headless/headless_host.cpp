/*
 * Answers for a machine that has no devices: it offers device profiles by name, fills in storage
 * and network where the options give none, and keeps what it is told to log or open. No method
 * here moves `clock`; whoever drives the host does, and the wall clock follows it. Files come from
 * the options first and only then from the application directory.
 */
#include "host/headless/headless_host.h"

#include "host/browser_device.h"
#include "host/native/machine.h"
#include "host/sdl/sdl_typeface.h"
#include "runtime/text.h"

#include <algorithm>

namespace scurrabel {
namespace {

/// Any day will do, as long as it is the same in every run.
constexpr double wallClockAtStart = 1.7e12;

// Each transfer is over at its first poll, with the same empty reply that a curl transfer gives
// when it could not be set up.
class Unplugged : public Network {
    struct Failure : Transfer {
        std::optional<UrlReply> poll() override { return UrlReply{}; }
    };
    std::unique_ptr<Transfer> start(const UrlRequest& /*request*/) override { return std::make_unique<Failure>(); }
};

} // namespace

std::optional<DeviceInfo> deviceProfile(std::string_view name) {
    if (name == "ios")
        return DeviceInfo{};
    if (name == "ios-slow")
        return DeviceInfo{.os = "iPhone OS iPad1,1"};
    if (name == "android")
        return DeviceInfo{.version = "AND 1.0", .os = "Linux"};
    if (name == "browser")
        return browserDevice("https://games.example/scurrabel/");
    return std::nullopt;
}

HeadlessHost::HeadlessHost(HeadlessOptions options) : options(std::move(options)) {
    // `storage()` and `network()` dereference these pointers without a test, so both must be
    // filled here. The plain name `options` means the parameter, which has already been moved
    // from.
    if (!this->options.storage)
        this->options.storage = std::make_shared<MemoryStorage>();
    if (!this->options.network)
        this->options.network = std::make_shared<Unplugged>();
}

HeadlessHost::~HeadlessHost() = default;

Typeface& HeadlessHost::typeface() {
    // Opened at the first call and kept, so a run that asks for no typeface never opens one.
    if (!_typeface)
        _typeface = openTypeface(*this);
    return *_typeface;
}

double HeadlessHost::wallClock() const {
    // Whole milliseconds only: a clock of 16.67 gives 1.7e12 + 16.
    return wallClockAtStart + std::floor(clock);
}

MemoryFigures HeadlessHost::memory() const {
    return {0x1p29, 0x1p30};
}

std::optional<std::string> HeadlessHost::readFile(const std::string& path) {
    const auto replaced = options.files.find(path);
    // The path is looked up exactly as given, so another spelling of it misses the entry and reads
    // the disk.
    return replaced != options.files.end() ? replaced->second : readWholeFile(applicationDirectory() / path);
}

std::optional<std::string_view> HeadlessHost::embedded(std::string_view name) const {
    return findEmbedded(options.embedded, name);
}

void HeadlessHost::log(const std::string& line) {
    if (options.log)
        options.log(line);
    else
        logLines.push_back(line);
}

bool HeadlessHost::openUrl(const std::string& address) {
    openedUrls.push_back(address);
    return true;
}

int HeadlessHost::timesLogged(std::string_view text) const {
    // A line that holds the text twice counts once. With `options.log` set no lines are kept, so
    // nothing is counted.
    return static_cast<int>(
        std::count_if(logLines.begin(), logLines.end(), [&](const auto& line) { return contains(line, text); }));
}

} // namespace scurrabel
