/*
 * Drives what happens later on one thread: `after` and `load` queue work, and each `poll` runs the
 * timers that are due, then hands over finished loads, then asks the sound channels. Between polls
 * the host may sleep for as long as `idleTime` allows. A timer or load leaves its list before its
 * callback runs, and the callback is passed over once its owner has retired.
 */
#include "runtime/runtime.h"

#include "runtime/parse.h"
#include "runtime/sound.h"
#include "runtime/store.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace scurrabel {
namespace {

/// Sums of frame times fall short of a whole interval by rounding errors.
constexpr double clockSlack = 1e-6;
constexpr double busyPollInterval = 50;

} // namespace

struct Runtime::Task {
    OwnerRef owner;
    double due;
    std::uint64_t askedInPoll;
    std::function<void()> action;
};

struct Runtime::Load {
    OwnerRef owner;
    std::unique_ptr<Transfer> transfer;
    std::function<void(UrlReply)> complete;
};

Runtime::Runtime() : _host(Program::host()), _randomState(_host.randomSeed()) {
    const Json settings = parseJson(_host.embedded("settings.json").value_or("{}"));
    for (const auto& entry : settings.items())
        _settings.emplace(entry.key(), entry.value().get<std::string>());
}

Runtime::~Runtime() = default;

double Runtime::random() {
    // SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
    std::uint64_t bits = _randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 53 bits fit a double exactly; the largest result is 1 - 2^-53, so 1 is never
    // reached.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

void Runtime::after(const Owner& owner, double milliseconds, std::function<void()> action) {
    _tasks.add(std::make_shared<Task>(Task{&owner, elapsed() + milliseconds, _polls, std::move(action)}));
}

void Runtime::load(const Owner& owner, UrlRequest request, std::function<void(UrlReply)> complete) {
    if (isWebAddress(request.address)) {
        _loads.add(std::make_shared<Load>(Load{&owner, _host.network().start(request), std::move(complete)}));
        return;
    }
    // A file is read through a zero delay, so that `complete` runs in a later poll and not inside
    // this call. A post or another scheme gets a reply without bytes.
    after(owner, 0, [this, request = std::move(request), complete = std::move(complete)] {
        const bool isFile = !request.post && !contains(request.address, "://");
        complete({isFile ? _host.readFile(request.address) : std::nullopt});
    });
}

bool Runtime::openUrl(const std::string& address) {
    return isWebAddress(address) && _host.openUrl(address);
}

Store& Runtime::store(std::string_view name) {
    std::unique_ptr<Store>& store = _stores[std::string(name)];
    if (!store)
        store = std::make_unique<Store>(_host.storage(), name, [this] { dispatchEventWith(SAVE_FAILED); });
    return *store;
}

std::string_view Runtime::embedded(std::string_view name) const {
    if (const auto bytes = _host.embedded(name))
        return *bytes;
    throw std::runtime_error(concat("The program holds no file ", name));
}

const std::string& Runtime::setting(std::string_view name) const {
    static const std::string absent;
    const auto found = _settings.find(name);
    return found == _settings.end() ? absent : found->second;
}

std::string Runtime::serverAddress(std::string_view settingName, std::string_view path) const {
    const std::string& base = setting(settingName);
    if (base.empty())
        return concat(path.starts_with('/') ? "https://" : "https:///", path);
    return concat(base, path);
}

void Runtime::setPackageLoaded(double share) {
    // Going from 0.5 to 1 announces; a repeated 1 does not.
    if (std::exchange(_packageLoaded, share) < 1 && share >= 1)
        dispatchEventWith(PACKAGE_COMPLETE);
}

void Runtime::poll() {
    ++_polls;
    const double now = elapsed() + clockSlack;
    for (const auto& task : _tasks.walk()) {
        // A task queued during this poll waits for the next, or a zero delay that renews itself
        // would keep the walk from ending. One whose owner is gone is dropped even before it is
        // due.
        if (task->owner && (task->askedInPoll == _polls || task->due > now))
            continue;
        _tasks.remove(*task);
        task->owner.run(task->action);
    }
    // Backwards, so a load that a completion starts is first polled next time.
    for (const auto& load : _loads.walkBackwards()) {
        // An empty reply stands in when the owner is gone, so that the load is removed and its
        // transfer destroyed.
        std::optional<UrlReply> reply = load->owner ? load->transfer->poll() : UrlReply{};
        if (!reply)
            continue;
        _loads.remove(*load);
        load->owner.run(load->complete, std::move(*reply));
    }
    for (const auto& channel : _channels.walk())
        if (!channel->poll())
            _channels.remove(*channel);
}

// With a load under way and a timer due in 20 ms the answer is 20; an overdue timer makes it 0.
std::optional<double> Runtime::idleTime() const {
    std::optional<double> idle;
    if (!_loads.empty())
        idle = busyPollInterval;
    for (const auto& task : _tasks.walk()) {
        const double left = std::max(task->due - elapsed(), 0.0);
        idle = std::min(idle.value_or(left), left);
    }
    return idle;
}

} // namespace scurrabel
