#pragma once

#include "host/sdl/sdl_graphics.h"

#include <SDL_events.h>

namespace scurrabel {

/// A window that shows the native stage's screen as large as it fits whole, and hands it mouse, fingers and keys.
class SdlWindow {
public:
    /// Throws `std::runtime_error` when there is no display.
    SdlWindow(const char* title, ImageSize size);

    SDL_Window* handle() const { return _window.get(); }
    SdlGraphics& graphics() { return _graphics; }
    /// In real pixels, which on a dense display are more than the window's size says.
    ImageSize outputSize() const;

    /// Takes the events of pointer and keyboard, and ignores others.
    void handleInput(const SDL_Event& event);
    void present();

private:
    struct Video {
        Video();
        ~Video();
    };

    Rect screenArea() const;
    /// From shares of the window's width and height.
    Point toScreen(double across, double down) const;
    Point mouseToScreen(int x, int y) const;
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_KeyboardEvent& key);

    Video _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    SdlGraphics _graphics;
    Handle<SDL_Cursor, SDL_FreeCursor> _handCursor;
};

} // namespace scurrabel
