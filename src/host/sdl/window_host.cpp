/*
 * Drives a windowed game: it runs as many stage frames as the clock asks for and then presents at
 * most once. It also supplies the font, the time, a random seed and embedded files.
 */
#include "host/sdl/window_host.h"

#include "display/native_stage.h"
#include "host/sdl/sdl_typeface.h"
#include "runtime/text.h"

#include <cmath>
#include <random>

namespace scurrabel {

WindowHost::WindowHost(DeviceInfo device, std::launch soundDecoding)
    : _device(std::move(device)), _window(title, {_device.screenWidth, _device.screenHeight}), _audio(soundDecoding) {
    if (!_window.graphics().available())
        throw std::runtime_error(concat("The window cannot be drawn in: ", SDL_GetError()));
}

int WindowHost::runDueFrames() {
    NativeStage& screen = nativeStage();
    const double rate = screen.frameRate;
    const int frames = _pacer.framesDue(elapsed(), rate);
    for (int frame = 0; frame < frames; ++frame)
        screen.enterFrame(1 / rate);
    // Several late frames share one picture. A stage that asks for rendering gets it even when no
    // frame is due.
    if (frames > 0 || screen.needsRender)
        _window.present();
    return frames;
}

Typeface& WindowHost::typeface() {
    // Opened at first use, since `openTypeface` calls back into this host to read the file or
    // report failure.
    if (!_typeface)
        _typeface = openTypeface(*this);
    return *_typeface;
}

double WindowHost::wallClock() const {
    return std::floor(
        std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::uint64_t WindowHost::randomSeed() const {
    return std::random_device()();
}

std::optional<std::string_view> WindowHost::embedded(std::string_view name) const {
    return findEmbedded(_embedded, name);
}

} // namespace scurrabel
