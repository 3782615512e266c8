#pragma once

#include "display/input_events.h"
#include "host/headless/headless_host.h"
#include "runtime/program.h"

namespace scurrabel {

/// A program on the headless host, and the hands that work it. Time passes only in `frames`. Input is given in the
/// GPU stage's coordinates, or in screen pixels while there is no GPU list.
class Simulation {
public:
    explicit Simulation(HeadlessOptions options = {});

    /// Each frame lasts as long as the stage's rate says; at rate 0 a sixtieth of a second passes without a frame.
    void frames(int count = 1);
    /// Runs frames until the condition holds, and tells whether it came to that within the limit.
    bool until(const std::function<bool()>& condition, int limit = 2000);
    /// How many frames have been asked for.
    long frame() const { return _frame; }

    void touch(TouchPhase phase, Point point, int finger = 0);
    /// Touches, runs one frame and lifts.
    void tap(Point point);
    void key(int keyCode, bool down);
    /// Lets go of fingers and keys, and gives the device's signal.
    void deactivate();
    void activate();
    /// Changes the size of the screen, as a browser window does.
    void resize(int width, int height);

    /// Draws the screen in software; `nativeStage().drawCalls()` then tells the number of draw calls.
    Bitmap screenshot();

    HeadlessHost host;

private:
    Program _program{host};
    long _frame = 0;
};

} // namespace scurrabel
