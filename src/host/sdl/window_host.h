#pragma once

#include "host/embedded_files.h"
#include "host/sdl/frame_pacer.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_window.h"
#include "runtime/host.h"

namespace scurrabel {

/// What the hosts that people play on have in common: a window, sound, and frames that keep to a real clock.
class WindowHost : public Host {
public:
    const DeviceInfo& device() const override { return _device; }
    Graphics& graphics() override { return _window.graphics(); }
    Typeface& typeface() override;
    Audio& audio() override { return _audio; }

    double wallClock() const override;
    std::uint64_t randomSeed() const override;
    std::optional<std::string_view> embedded(std::string_view name) const override;

protected:
    static constexpr const char* title = "Scurrabel";

    /// Throws `std::runtime_error` when there is no window to draw in.
    WindowHost(DeviceInfo device, std::launch soundDecoding);

    /// Runs the frames that are due and shows the last of them. Gives their number.
    int runDueFrames();

    DeviceInfo _device;
    SdlWindow _window;
    SdlAudio _audio;
    FramePacer _pacer;

private:
    EmbeddedFiles _embedded = embeddedFiles();
    std::unique_ptr<Typeface> _typeface;
};

} // namespace scurrabel
