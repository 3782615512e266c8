/*
 * Runs the game inside a browser page, which calls `turn` instead of the program having a loop of
 * its own. A turn takes the window's events, spends a limited time on sounds and then, if no
 * decoding is left, advances the clock and runs the frames that are due. Files, links, failures
 * and the device's language go through the page object.
 */
#include "host/web/web_host.h"

#include "display/native_stage.h"
#include "host/browser_device.h"
#include "runtime/runtime.h"

#include <SDL.h>
#include <emscripten/heap.h>

#include <algorithm>
#include <cmath>

#include <malloc.h>

namespace scurrabel {
namespace {

/// The screens that the game is laid out for. It would crop a shape beyond these, so that gets bars instead.
constexpr double narrowestShape = 4.0 / 3;
constexpr double widestShape = 1364.0 / 768;
/// In milliseconds.
constexpr Uint64 decodingPerTurn = 50;

DeviceInfo browser() {
    DeviceInfo device = browserDevice(page()["address"].as<std::string>());
    device.language = page()["language"].as<std::string>();
    return device;
}

} // namespace

// There is no resize event for the initial size, so the screen is measured once here.
WebHost::WebHost() : WindowHost(browser(), std::launch::deferred) {
    measureScreen();
}

void WebHost::turn(double milliseconds) {
    takeEvents();
    decodeSounds();
    // A tune takes many frames to decode, so the start-up waits for that here, behind the page's loading screen.
    if (_audio.isDecoding())
        return;
    // The clock stands still while sounds decode, so the game doesn't have to catch up on that
    // time afterwards.
    _clock += milliseconds;
    runtime().poll();
    _frames += runDueFrames();
}

// Cuts the canvas to a shape between the two limits. A canvas of 1920 by 900 is too wide and gives
// 1599 by 900; one of 800 by 900 is too tall and gives 800 by 600. An empty canvas still gives 1
// by 1, so later divisions by the size hold.
void WebHost::measureScreen() {
    const ImageSize canvas = _window.outputSize();
    const double width = std::min<double>(canvas.width, std::ceil(canvas.height * widestShape));
    const double height = std::min<double>(canvas.height, std::floor(canvas.width / narrowestShape));
    _device.screenWidth = std::max(static_cast<int>(width), 1);
    _device.screenHeight = std::max(static_cast<int>(height), 1);
}

void WebHost::takeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type != SDL_WINDOWEVENT) {
            _window.handleInput(event);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Releases held input when the focus goes, since its end may happen where the window
            // can't hear it.
            nativeStage().releaseInput();
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            measureScreen();
            // The stage takes its size from the device figures, so they are measured anew first.
            nativeStage().resizeScreen(_device.screenWidth, _device.screenHeight);
            nativeStage().needsRender = true;
        }
    }
}

// Updates the audio at least once, even with nothing to decode, then goes on until the decoding or
// the time runs out. The limit is checked between updates, so a long one can overrun it.
void WebHost::decodeSounds() {
    const Uint64 until = SDL_GetTicks64() + decodingPerTurn;
    do
        _audio.update();
    while (_audio.isDecoding() && SDL_GetTicks64() < until);
}

// Free memory is counted against the most that the heap may grow to, not its present size: with
// 300 MB in use out of 2048, it is 1748.
MemoryFigures WebHost::memory() const {
    const auto total = static_cast<double>(emscripten_get_heap_max());
    return {total - mallinfo().uordblks, total};
}

// A file that the page answers with null or undefined comes back as no value, which differs from
// an empty file.
std::optional<std::string> WebHost::readFile(const std::string& path) {
    return bytesOf(page().call<JsValue>("file", path));
}

void WebHost::log(const std::string& line) {
    JsValue::global("console").call<void>("debug", line);
}

bool WebHost::openUrl(const std::string& address) {
    return page().call<bool>("open", address);
}

void WebHost::fail(const std::string& message) {
    page().call<void>("fail", message);
}

} // namespace scurrabel
