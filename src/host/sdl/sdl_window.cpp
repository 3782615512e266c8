/*
 * Opens the game's window, fits the stage's screen into it and translates SDL input into touches
 * and keys for the stage. `screenArea` is the one source of the picture's place: `present` draws
 * there and `toScreen` undoes the same scaling, so pointers hit what is seen. Mouse and finger
 * positions first become shares of the window, because window units and real pixels can differ.
 */
#include "host/sdl/sdl_window.h"

#include "display/native_stage.h"
#include "runtime/text.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace scurrabel {
namespace {

// Cannot clash with a real finger, since `handleFinger` masks those ids to zero or above.
constexpr int mouseFinger = -1;
/// The share of the desktop that the window may take at first, which leaves room for its title bar.
constexpr double largestShare = 0.94;

// Shrinks the window to fit the desktop but never enlarges it. A size of 1000 by 800 on a usable
// area of 800 by 600 fits at 0.75, which times 0.94 gives a scale of 0.705. If the desktop's size
// is unknown, the asked size is used. The window stays hidden until the constructor of `SdlWindow`
// shows it.
SDL_Window* createWindow(const char* title, ImageSize size) {
    SDL_Rect desktop{0, 0, size.width, size.height};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const double fit = std::min(1.0 * desktop.w / size.width, 1.0 * desktop.h / size.height);
    const double scale = known ? std::min(fit * largestShare, 1.0) : 1;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width * scale), static_cast<int>(size.height * scale),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window)
        throw std::runtime_error(concat("No window could be opened: ", SDL_GetError()));
    return window;
}

/// By the key's place, so that the digits work on every keyboard layout. 0 for a key that the game cannot know.
int keyCodeOf(const SDL_Keysym& key) {
    switch (key.scancode) {
    case SDL_SCANCODE_LEFT: return KeyboardEvent::LEFT;
    case SDL_SCANCODE_UP: return KeyboardEvent::UP;
    case SDL_SCANCODE_RIGHT: return KeyboardEvent::RIGHT;
    case SDL_SCANCODE_DOWN: return KeyboardEvent::DOWN;
    default: break;
    }
    // SDL numbers the keys 1 to 9 in a row, so the third one gives '1' + 2 = '3'.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return '1' + (key.scancode - SDL_SCANCODE_1);
    if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_9)
        return '1' + (key.scancode - SDL_SCANCODE_KP_1);
    // Letters, unlike digits, go by the keyboard layout.
    return key.sym >= SDLK_a && key.sym <= SDLK_z ? 'A' + (key.sym - SDLK_a) : 0;
}

} // namespace

SdlWindow::Video::Video() {
    // SDL can report a touch as a mouse event as well, and the reverse. Both are turned off so
    // that one press does not reach the stage twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("There is no display to show the game on");
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A renderer that cannot be created does not throw here; it leaves the graphics unavailable for
// the owner to check.
SdlWindow::SdlWindow(const char* title, ImageSize size)
    : _window(createWindow(title, size)),
      _graphics(Renderer(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
      _handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    SDL_StopTextInput();
    SDL_ShowWindow(_window.get());
}

ImageSize SdlWindow::outputSize() const {
    // This size remains if the query fails, and keeps the divisions by it valid.
    ImageSize size{1, 1};
    SDL_GetRendererOutputSize(_graphics.renderer(), &size.width, &size.height);
    return size;
}

// Keeps the screen's proportions and centres it. A screen of 800 by 600 in an output of 1920 by
// 1080 is scaled by 1.8 to 1440 by 1080, with 240 pixels free on either side.
Rect SdlWindow::screenArea() const {
    const ImageSize output = outputSize();
    const Point screen = nativeStage().screenSize();
    const double scale = std::min(output.width / screen.x, output.height / screen.y);
    const Point size{roundHalfUp(screen.x * scale), roundHalfUp(screen.y * scale)};
    return {std::floor((output.width - size.x) / 2), std::floor((output.height - size.y) / 2), size.x, size.y};
}

// With the same sizes, `across` 0.5 is pixel 960, less the 240 at the left is 720, and 720 * 800 /
// 1440 = 400, the middle of the screen. Places in the free borders give values outside the screen.
Point SdlWindow::toScreen(double across, double down) const {
    const ImageSize output = outputSize();
    const Rect area = screenArea();
    const Point screen = nativeStage().screenSize();
    return {(across * output.width - area.x) * screen.x / area.width,
            (down * output.height - area.y) * screen.y / area.height};
}

Point SdlWindow::mouseToScreen(int x, int y) const {
    ImageSize window{};
    SDL_GetWindowSize(_window.get(), &window.width, &window.height);
    // The half aims at the middle of the pixel, not its corner.
    return toScreen((x + 0.5) / window.width, (y + 0.5) / window.height);
}

void SdlWindow::handleInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            nativeStage().screenTouch(mouseFinger,
                                      event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                                      mouseToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const Point at = mouseToScreen(event.motion.x, event.motion.y);
            // Sent whether or not a button is held.
            nativeStage().screenTouch(mouseFinger, TouchPhase::Moved, at);
            SDL_SetCursor(nativeStage().wantsHandCursor(at) ? _handCursor.get() : SDL_GetDefaultCursor());
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    default: break;
    }
}

void SdlWindow::handleFinger(const SDL_TouchFingerEvent& finger) {
    // A touch pad reports fingers too, but their places are not places on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                           : TouchPhase::Moved;
    // The mask cuts SDL's 64-bit id to a non-negative `int`. It is the same for each event of one
    // finger, so its phases stay together.
    nativeStage().screenTouch(static_cast<int>(finger.fingerId & SDL_MAX_SINT32), phase, toScreen(finger.x, finger.y));
}

void SdlWindow::handleKey(const SDL_KeyboardEvent& key) {
    // Code 0 means a key without meaning for the game, and is dropped.
    if (const int code = keyCodeOf(key.keysym))
        nativeStage().key(code, key.state == SDL_PRESSED);
}

void SdlWindow::present() {
    nativeStage().render(screenArea());
    SDL_RenderPresent(_graphics.renderer());
}

} // namespace scurrabel
