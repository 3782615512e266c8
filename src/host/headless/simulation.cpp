/*
 * Drives a program on the headless host step by step: `frames` moves the clock and lets runtime
 * and stage work, and the other methods put input, signals or a new screen size in between, or
 * take a picture. They act on what `nativeStage()` and `runtime()` return.
 */
#include "host/headless/simulation.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "runtime/runtime.h"

namespace scurrabel {

Simulation::Simulation(HeadlessOptions options) : host(std::move(options)) {
    nativeStage();
}

void Simulation::frames(int count) {
    for (; count > 0; --count) {
        // Read anew for each frame, so a change of rate made by the program counts from the next
        // one. The clock moves before the poll, which thus sees the new time: 20 ms later at rate
        // 50.
        const double rate = nativeStage().frameRate;
        const double seconds = 1 / (rate > 0 ? rate : 60);
        ++_frame;
        host.clock += seconds * 1000;
        runtime().poll();
        if (rate > 0)
            nativeStage().enterFrame(seconds);
    }
}

bool Simulation::until(const std::function<bool()>& condition, int limit) {
    // Tested before each frame and once after the last: a condition that already holds costs no
    // frame, and a limit of 3 allows three frames and four tests.
    for (; !condition(); --limit) {
        if (limit <= 0)
            return false;
        frames();
    }
    return true;
}

void Simulation::touch(TouchPhase phase, Point point, int finger) {
    NativeStage& screen = nativeStage();
    screen.screenTouch(finger, phase, screen.glimmet ? screen.glimmet->stageToScreen().apply(point) : point);
}

void Simulation::tap(Point point) {
    touch(TouchPhase::Began, point);
    // With the finger down for a whole frame, the program can see the touch before it ends.
    frames();
    touch(TouchPhase::Ended, point);
}

void Simulation::key(int keyCode, bool down) {
    nativeStage().key(keyCode, down);
}

void Simulation::deactivate() {
    nativeStage().releaseInput();
    runtime().dispatchEventWith(Runtime::DEACTIVATE);
}

void Simulation::activate() {
    runtime().dispatchEventWith(Runtime::ACTIVATE);
}

void Simulation::resize(int width, int height) {
    // The device is changed before the stage, so that code which runs during the resize reads the
    // new size. `screenshot` takes its size from here too.
    host.options.device.screenWidth = width;
    host.options.device.screenHeight = height;
    nativeStage().resizeScreen(width, height);
}

Bitmap Simulation::screenshot() {
    const ImageSize size{host.device().screenWidth, host.device().screenHeight};
    return host.graphics().capture(size, [&] { nativeStage().render({0, 0, 1.0 * size.width, 1.0 * size.height}); });
}

} // namespace scurrabel
