/*
 * Drives the game in an SDL window. Each turn of the loop polls the runtime, updates the audio,
 * runs the frames that are due and then sleeps until the next frame, task or event. Focus changes
 * switch the active flag, which stops input and, unless the runtime works in the background, its
 * polling too. A reported failure ends the loop, is shown in a message box and decides the exit
 * status.
 */
#include "host/desktop/desktop_host.h"

#include "display/native_stage.h"
#include "host/native/machine.h"
#include "host/sdl/surface.h"
#include "runtime/runtime.h"

#include <SDL.h>

#include <cstdio>

namespace scurrabel {
namespace {

std::string userLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // Empty variables are passed over, and the encoding, modifier and further choices are cut
        // off: "de_AT:de" and "de_AT.UTF-8" both give "de-AT".
        if (const std::string locale = value ? value : ""; !locale.empty())
            return replaceAll(locale.substr(0, locale.find_first_of(".:@")), "_", "-");
    }
    return "en";
}

} // namespace

DesktopHost::DesktopHost(Storage& storage)
    : WindowHost({.language = userLanguage()}, std::launch::async), _storage(storage) {
    SDL_SetWindowMinimumSize(_window.handle(), _device.screenWidth / 4, _device.screenHeight / 4);
    if (const auto icon = decodeImageFile(readWholeFile(applicationDirectory() / "icon.png").value_or("")))
        SDL_SetWindowIcon(_window.handle(), viewAsSurface(*icon).get());
}

int DesktopHost::run() {
    while (!_closed && !_failure) {
        if (_active || runtime().runsInBackground)
            runtime().poll();
        _audio.update();
        runDueFrames();

        // A load or a timer that is due before the next frame is not kept waiting for it: a chain of loads would
        // otherwise take a frame for each of its steps.
        const std::optional<double> frame = nativeStage().frameRate > 0 ? _pacer.timeToNext(elapsed()) : std::nullopt;
        const std::optional<double> task = _active || runtime().runsInBackground ? runtime().idleTime() : std::nullopt;
        // The nearer of the two times wins, and with neither the wait lasts until an event. There
        // is no frame time while the rate is 0, which the game sets in the background.
        awaitEvents(frame && task ? std::min(*frame, *task) : frame ? frame : task);
    }
    if (!_failure)
        return EXIT_SUCCESS;
    log(*_failure);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, _failure->c_str(), _window.handle());
    return EXIT_FAILURE;
}

void DesktopHost::awaitEvents(std::optional<double> milliseconds) {
    // A failure in this turn must reach the loop's check without waiting for an event first.
    if (_failure)
        return;
    SDL_Event event;
    // Rounding up keeps the loop from waking early and spinning: 4.2 ms becomes 5. Without a time,
    // -1 waits with no limit.
    if (SDL_WaitEventTimeout(&event, milliseconds ? static_cast<int>(std::ceil(*milliseconds)) : -1) == 0)
        return;
    do
        handle(event);
    while (SDL_PollEvent(&event) != 0);
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _closed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            setActive(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        nativeStage().needsRender = true;
    } else if (_active) {
        _window.handleInput(event);
    }
}

void DesktopHost::setActive(bool active) {
    if (std::exchange(_active, active) == active)
        return;
    // Input is not passed on while inactive, so a release that comes then would be missed. What is
    // held is let go before the listeners hear of the change.
    if (!active)
        nativeStage().releaseInput();
    runtime().dispatchEventWith(active ? Runtime::ACTIVATE : Runtime::DEACTIVATE);
    SdlAudio::setPaused(!active);
}

void DesktopHost::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

double DesktopHost::elapsed() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

MemoryFigures DesktopHost::memory() const {
    return machineMemory();
}

std::optional<std::string> DesktopHost::readFile(const std::string& path) {
    return readWholeFile(applicationDirectory() / path);
}

void DesktopHost::log(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

bool DesktopHost::openUrl(const std::string& address) {
    // SDL hands the address to the desktop's opener as one argument, without a shell.
    return SDL_OpenURL(address.c_str()) == 0;
}

void DesktopHost::fail(const std::string& message) {
    // The first message stays; later ones do not replace it.
    _failure = _failure.value_or(message);
}

} // namespace scurrabel
