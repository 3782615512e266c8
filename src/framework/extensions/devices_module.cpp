/*
 * Works out once, in ini, what kind of device the program runs on, and keeps the result for the
 * getters. On iOS the last word of the system text is looked up as a model, and the device found
 * decides the performance class. On Android the scale of the display decides both classes. The
 * scale is read from the addons' display list at that moment, so ini has to run after that list is
 * set up if its scale is to count.
 */
#include "framework/extensions/devices_module.h"

#include "display/glimmet.h"
#include "framework/addons.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace scurrabel {
namespace {

using Devices = ZelkinDevicesModule;

struct Model {
    std::string_view token;
    std::string_view device;
};

// The tokens are in lower case because ini lowers the system text before the lookup, and they must
// match it whole.
constexpr Model knownModels[] = {
    {"ipad1,1", Devices::IPAD1},      {"ipad2,1", Devices::IPAD2},       {"ipad2,2", Devices::IPAD2},
    {"ipad2,3", Devices::IPAD2},      {"ipad2,4", Devices::IPAD2},       {"ipad3,1", Devices::IPAD3},
    {"ipad3,2", Devices::IPAD3},      {"ipad3,3", Devices::IPAD3},       {"ipad3,4", Devices::IPAD4},
    {"ipad3,5", Devices::IPAD4},      {"ipad3,6", Devices::IPAD4},       {"iphone1,1", Devices::IPHONE},
    {"iphone1,2", Devices::IPHONE3G}, {"iphone2,1", Devices::IPHONE3GS}, {"iphone3,1", Devices::IPHONE4},
    {"iphone3,2", Devices::IPHONE4},  {"iphone3,3", Devices::IPHONE4},   {"iphone4,1", Devices::IPHONE4S},
    {"iphone5,1", Devices::IPHONE5},  {"iphone5,2", Devices::IPHONE5},   {"iphone5,3", Devices::IPHONE5C},
    {"iphone5,4", Devices::IPHONE5S}, {"ipod1,1", Devices::IPOD1G},      {"ipod2,1", Devices::IPOD2G},
    {"ipod3,1", Devices::IPOD3G},     {"ipod4,1", Devices::IPOD4G},      {"ipod5,1", Devices::IPOD5G}};

/// Later models, by a part of their token.
constexpr Model families[] = {
    {"iphone", Devices::IPHONE_UNKNOWN}, {"ipad", Devices::IPAD_UNKNOWN}, {"ipod", Devices::IPOD_UNKNOWN}};

// An iOS device missing from this list gets the low performance class, so a new device id may need
// an entry here too. The unknown families are listed, as they stand for later models.
constexpr std::string_view fastDevices[] = {
    Devices::IPHONE5,      Devices::IPHONE5S, Devices::IPHONE5C, Devices::IPHONE_UNKNOWN, Devices::IPOD5G,
    Devices::IPOD_UNKNOWN, Devices::IPAD2,    Devices::IPAD3,    Devices::IPAD4,          Devices::IPAD_UNKNOWN};

std::optional<std::string_view> deviceOf(std::string_view token) {
    // Exact models go first, because "iphone5,1" also contains "iphone" and would otherwise end as
    // an unknown phone. A token such as "iphone8,1" matches no model and falls through to the
    // families.
    for (const Model& model : knownModels)
        if (token == model.token)
            return model.device;
    for (const Model& family : families)
        if (contains(token, family.token))
            return family.device;
    return std::nullopt;
}

} // namespace

void ZelkinDevicesModule::ini() {
    const std::string system = toLower(runtime().device().os);
    // A text ending in "iPhone5,1" gives the token "iphone5,1". The token is only a view, so the
    // lowered text is kept in a variable of its own.
    const std::string_view token = split(system, ' ').back();
    logSystem("", system);
    logSystem("OS model", token);

    // An exact comparison works here, since scale returns either 0.5 or 1 and nothing between.
    const bool fullScale = scale() == 1;
    if (isIOs()) {
        // A token that fits no model or family leaves the device id as it was, which is IPAD2
        // before the first run.
        _stDefault = deviceOf(token).value_or(_stDefault);
        const bool fast =
            std::find(std::begin(fastDevices), std::end(fastDevices), _stDefault) != std::end(fastDevices);
        _stPerformanceDefault = fast ? OS_IOS_HIGH_PERFOMANCE : OS_IOS_LOW_PERFOMANCE;
        if (fast)
            _stResolutionDefault = fullScale ? OS_IOS_HIGH_RESOLUTION : OS_IOS_LOW_RESOLUTION;
    } else if (isAndroid()) {
        _stDefault = ANDROID_UNKNOWN;
        _stPerformanceDefault = fullScale ? OS_ANDROID_HIGH_PERFOMANCE : OS_ANDROID_LOW_PERFOMANCE;
        _stResolutionDefault = fullScale ? OS_ANDROID_HIGH_RESOLUTION : OS_ANDROID_LOW_RESOLUTION;
    }
}

// On other platforms ini leaves the fields at their initial iOS high values, which is why those
// platforms count as high.
bool ZelkinDevicesModule::isHighDevicePerfomance() const {
    return _stPerformanceDefault == OS_IOS_HIGH_PERFOMANCE || _stPerformanceDefault == OS_ANDROID_HIGH_PERFOMANCE;
}

bool ZelkinDevicesModule::isHighDeviceResolution() const {
    return _stResolutionDefault == OS_IOS_HIGH_RESOLUTION || _stResolutionDefault == OS_ANDROID_HIGH_RESOLUTION;
}

bool ZelkinDevicesModule::isIOs() {
    return PlatformTests::isIOs(false);
}

bool ZelkinDevicesModule::isAndroid() {
    return PlatformTests::isAndroid(false);
}

double ZelkinDevicesModule::scale() {
    const Glimmet* glimmet = addons().glimmet();
    // A factor of 0.5 gives 0.5, while 0.75 already counts as full scale and gives 1.
    return glimmet && glimmet->contentScaleFactor() <= 0.5 ? 0.5 : 1;
}

} // namespace scurrabel
