/*
 * Starts the game on the desktop: it claims the data folder, builds the host and then the program
 * on it, starts the game and hands control to the host, whose result becomes the exit code. A
 * standard exception thrown on the way ends as one line on stderr and a failing exit code.
 */
#include "game/start.h"
#include "host/desktop/desktop_host.h"
#include "host/services/local_services.h"
#include "runtime/runtime.h"

#include <SDL_hints.h>

#include <cstdio>

namespace scurrabel {
namespace {

std::filesystem::path dataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG rules ask that a relative path be ignored, so an empty or relative value falls
    // through to HOME.
    if (data && data[0] == '/')
        return std::filesystem::path(data) / "scurrabel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/scurrabel";
}

int play() {
    FolderStorage storage(dataFolder());
    // Claimed before the host gets the storage. `storage` is declared first and so destroyed last,
    // which holds the claim until the host and the program are gone.
    if (!storage.lock())
        throw std::runtime_error("Scurrabel is already running");
    // Left to itself, SDL would grumble about Wayland and, without a display, settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    DesktopHost host(storage);
    const Program program(host);
    addLocalServices({.setClipboard = DesktopHost::setClipboard});
    startGame();
    runtime().setPackageLoaded(1);
    return host.run();
}

} // namespace
} // namespace scurrabel

int main() {
    try {
        return scurrabel::play();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
