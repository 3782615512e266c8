#pragma once

#include "host/sdl/window_host.h"
#include "host/web/browser_storage.h"
#include "host/web/fetch_network.h"

namespace scurrabel {

/// A canvas in a web page. The page calls `turn` at the display's rate, and holds the game by not calling it: the
/// game's clock passes only while turns do.
class WebHost : public WindowHost {
public:
    WebHost();

    /// Takes the input and runs what is due, so many milliseconds after the last turn.
    void turn(double milliseconds);
    /// How many of the game's frames have run.
    int frames() const { return _frames; }

    Network& network() override { return _network; }
    Storage& storage() override { return _storage; }

    double elapsed() const override { return _clock; }
    MemoryFigures memory() const override;
    std::optional<std::string> readFile(const std::string& path) override;

    void log(const std::string& line) override;
    bool openUrl(const std::string& address) override;
    void fail(const std::string& message) override;

private:
    /// Makes the game's screen as large as the canvas allows.
    void measureScreen();
    void takeEvents();
    void decodeSounds();

    double _clock = 0;
    int _frames = 0;
    BrowserStorage _storage;
    FetchNetwork _network;
};

} // namespace scurrabel
