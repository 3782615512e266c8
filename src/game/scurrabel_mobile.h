#pragma once

#include "display/sprite.h"

namespace scurrabel {

/// The game's main class. On reaching the stage it configures the framework and starts the progress keeper; from then
/// on it stops frames and tweens while the game is in the background.
class ScurrabelMobile : public Sprite {
public:
    ScurrabelMobile();

    /// Whether the screen is at least as wide as the design, so that all of it can be shown at full height.
    static bool isNewDevices();

private:
    void ini();
    void listen();
    void handlerFrameWorkIni();
    /// These two follow the facade, and look after the tweens.
    static void handlerGlimmeActive();
    static void handlerGlimmeDeactive();
    /// These two follow the addons, and look after the frame rate.
    void handlerGlimmeDiactivate();
    void handlerGlimmeActivate();
    void handlerGlimmeError();

    /// The frame rate to return to; set only while the game is deactivated.
    std::optional<double> _curFR;
};

} // namespace scurrabel
