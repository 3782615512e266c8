#pragma once

#include "runtime/extension.h"
#include "runtime/host.h"
#include "runtime/live_list.h"
#include "runtime/program.h"
#include "runtime/text.h"

#include <map>

namespace scurrabel {

class SoundChannel;
class Store;

/// What a device gives a program. The game has one thread, and all that is called later is called from `poll`.
class Runtime : public EventDispatcher {
public:
    /// The device's signals, which the host announces here.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view SUSPEND = "suspend";
    /// The program's own package has loaded.
    static constexpr std::string_view PACKAGE_COMPLETE = "packageComplete";
    /// A store could not be saved.
    static constexpr std::string_view SAVE_FAILED = "saveFailed";

    ~Runtime() override;

    Host& host() const { return _host; }
    const DeviceInfo& device() const { return _host.device(); }

    /// Milliseconds since the program started.
    double elapsed() const { return _host.elapsed(); }
    /// Milliseconds since the epoch.
    double wallClock() const { return _host.wallClock(); }
    /// Uniform in [0, 1). The same seed gives the same numbers on every host.
    double random();

    /// Runs the action once, at least so many milliseconds from now and never inside this call.
    void after(const Owner& owner, double milliseconds, std::function<void()> action);
    /// Calls `complete` exactly once, never inside this call. The load is cancelled when its owner goes.
    void load(const Owner& owner, UrlRequest request, std::function<void(UrlReply)> complete);
    /// False for an address that is not http or https, or that the host could not open.
    bool openUrl(const std::string& address);

    /// The store of that name, opened at first use.
    Store& store(std::string_view name);
    /// A data file that is compiled into the program, such as "forms.xml"; throws when there is none.
    std::string_view embedded(std::string_view name) const;
    /// A text of "settings.json"; empty for a name that it lacks.
    const std::string& setting(std::string_view name) const;
    /// The base address in that setting followed by the path. While the setting is empty, the result is an address
    /// without a host, from which a load fails without touching the network.
    std::string serverAddress(std::string_view settingName, std::string_view path) const;

    template <class T>
    void addExtension(std::shared_ptr<T> extension) {
        _extensions[std::string(T::NAME)] = std::move(extension);
    }
    /// The extension that the host registered under `T::NAME`, or null.
    template <class T>
    T* extension() const {
        const auto found = _extensions.find(T::NAME);
        return found == _extensions.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    /// How much of the program's own package has loaded, from 0 to 1.
    double packageLoaded() const { return _packageLoaded; }
    /// For the host. Reaching 1 announces `PACKAGE_COMPLETE`.
    void setPackageLoaded(double share);

    /// For the host: runs what is due of timers, loads and sound completions.
    void poll();
    /// For the host: how many milliseconds it may sleep before the next `poll`; nothing for as long as it likes.
    std::optional<double> idleTime() const;

    /// Whether timers and loads go on while the program is deactivated.
    bool runsInBackground = false;

private:
    friend class Program;
    friend class Sound;
    Runtime();

    struct Task;
    struct Load;

    Host& _host;
    std::uint64_t _randomState;
    double _packageLoaded = 0;
    std::uint64_t _polls = 0;
    std::map<std::string, std::string, std::less<>> _settings;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> _stores;
    std::map<std::string, std::shared_ptr<Extension>, std::less<>> _extensions;
    LiveList<std::shared_ptr<Task>> _tasks;
    LiveList<std::shared_ptr<Load>> _loads;
    LiveList<std::shared_ptr<SoundChannel>> _channels;
};

inline Runtime& runtime() {
    return Program::singleton<Runtime>();
}

/// Writes a plain line to the log: the values, separated by spaces.
template <class... Values>
void trace(const Values&... values) {
    Program::host().log(join(" ", values...));
}

} // namespace scurrabel
