/*
 * Chooses the asset folder and logs figures on scale and memory. The scale that would suit the
 * device is worked out for the log only, while getScale returns 1, so getPathByScale picks the
 * "x2" folder in every case.
 */
#include "framework/addons.h"

#include "display/glimmet.h"
#include "framework/depositary/depositary_manager.h"
#include "framework/extensions/devices_module.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

namespace scurrabel {

double ZelkinGameFrameworkAddons::getScale(bool /*rebuild*/) const {
    logSystem("contentScaleFactor", _glimmet ? _glimmet->contentScaleFactor() : 1.0);
    // The performance check is made on iOS and Android only; elsewhere a device never counts as
    // slow.
    const bool slow = (isIOs() || isAndroid()) && !devices().isHighDevicePerfomance();
    const bool crashed = isAndroid() && ZelkinGameFrameworkDepositaryManager::isCrashed();
    logSystem("scale\t", slow || crashed ? 0.5 : ZelkinDevicesModule::scale());
    return 1;
}

// "img/@/a.png" becomes "img/x2/a.png". A path without "@" comes back as it is, and getScale is
// not called, so nothing is logged.
std::string ZelkinGameFrameworkAddons::getPathByScale(std::string path, bool rebuild) const {
    if (!contains(path, "@"))
        return path;
    return replaceAll(std::move(path), "@", getScale(rebuild) < 1 ? "x1" : "x2");
}

void ZelkinGameFrameworkAddons::traceMemory() {
    constexpr std::string_view rule = "------------";
    constexpr double kilobyte = 1024;
    const MemoryFigures memory = runtime().host().memory();
    logSystem(rule);
    logSystem("freeMemory", memory.free / kilobyte);
    logSystem("totalMemory", memory.total / kilobyte);
    // The free share in whole percent: 256 free of 1024 gives 25.
    logSystem("%", roundHalfUp(100 * memory.free / memory.total));
    logSystem(rule);
}

} // namespace scurrabel
