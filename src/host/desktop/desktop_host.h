#pragma once

#include "host/native/curl_network.h"
#include "host/native/folder_storage.h"
#include "host/sdl/window_host.h"

namespace scurrabel {

/// A window on a desktop that presents itself as a fast tablet, so that the game offers medals, scores and sharing.
/// The tablet's screen never changes its size: the window shows it scaled.
class DesktopHost : public WindowHost {
public:
    /// Throws `std::runtime_error` without a display.
    explicit DesktopHost(Storage& storage);

    /// Runs the program's frames until the window is closed or the game fails, and gives the exit status.
    int run();
    static void setClipboard(const std::string& text);

    Network& network() override { return _network; }
    Storage& storage() override { return _storage; }

    double elapsed() const override;
    MemoryFigures memory() const override;

    std::optional<std::string> readFile(const std::string& path) override;

    void log(const std::string& line) override;
    bool openUrl(const std::string& address) override;
    void fail(const std::string& message) override;

private:
    /// Sleeps until an event comes or the time is up, and then takes all events.
    void awaitEvents(std::optional<double> milliseconds);
    void handle(const SDL_Event& event);
    void setActive(bool active);

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::optional<std::string> _failure;
    bool _closed = false;
    bool _active = true;
    Storage& _storage;
    CurlNetwork _network;
};

} // namespace scurrabel
