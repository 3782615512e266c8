#pragma once

#include "runtime/event_dispatcher.h"
#include "runtime/program.h"

namespace scurrabel {

class VibrationService;

class ZelkinVibrationModule : public EventDispatcher {
public:
    static ZelkinVibrationModule& instance() { return Program::singleton<ZelkinVibrationModule>(); }

    bool isSupport() const;
    /// Does nothing on a device that cannot vibrate.
    void vibtate(double milliseconds = 500);

private:
    friend class Program;
    ZelkinVibrationModule();

    VibrationService* _vibe;
};

} // namespace scurrabel
