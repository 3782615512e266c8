/*
 * Vibrates the device through a service looked up at construction, asking again before each
 * request whether it is supported.
 */
#include "framework/extensions/vibration_module.h"

#include "framework/extensions/service_tools.h"
#include "runtime/services/vibration_service.h"

namespace scurrabel {

ZelkinVibrationModule::ZelkinVibrationModule() : _vibe(runtime().extension<VibrationService>()) {}

bool ZelkinVibrationModule::isSupport() const {
    bool supported = false;
    // An error thrown by the query counts as no support, since `supported` then stays false.
    errorOf([&] { supported = _vibe && _vibe->isSupported(); });
    return supported;
}

void ZelkinVibrationModule::vibtate(double milliseconds) {
    if (isSupport())
        _vibe->vibrate(milliseconds);
}

} // namespace scurrabel
