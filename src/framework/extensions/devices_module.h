#pragma once

#include "runtime/event_dispatcher.h"
#include "runtime/program.h"

namespace scurrabel {

/// Sorts the device into a device id, a performance class and a resolution class. Platforms other than iOS and
/// Android count as high in both.
class ZelkinDevicesModule : public EventDispatcher {
public:
    static constexpr std::string_view IPAD1 = "ipad1", IPAD2 = "ipad2", IPAD3 = "ipad3", IPAD4 = "ipad4",
                                      IPAD_UNKNOWN = "ipad_unknown";
    static constexpr std::string_view IPHONE = "iphone", IPHONE3G = "iphone3g", IPHONE3GS = "iphone3gs",
                                      IPHONE4 = "iphone4", IPHONE4S = "iphone4s", IPHONE5 = "iphone5",
                                      IPHONE5S = "iphone5s", IPHONE5C = "iphone5c", IPHONE_UNKNOWN = "iphone_unknown";
    static constexpr std::string_view IPOD1G = "ipod1g", IPOD2G = "ipod2g", IPOD3G = "ipod3g", IPOD4G = "ipod4g",
                                      IPOD5G = "ipod5g", IPOD_UNKNOWN = "ipod_unknown";
    static constexpr std::string_view ANDROID_UNKNOWN = "android_unknown";

    static constexpr std::string_view OS_ANDROID_HIGH_PERFOMANCE = "android_high_perf";
    static constexpr std::string_view OS_ANDROID_LOW_PERFOMANCE = "android_small_perf";
    static constexpr std::string_view OS_IOS_HIGH_PERFOMANCE = "ios_high_perf";
    static constexpr std::string_view OS_IOS_LOW_PERFOMANCE = "ios_small_perf";
    static constexpr std::string_view OS_ANDROID_HIGH_RESOLUTION = "android_high_res";
    static constexpr std::string_view OS_ANDROID_LOW_RESOLUTION = "android_small_res";
    static constexpr std::string_view OS_IOS_HIGH_RESOLUTION = "ios_high_res";
    static constexpr std::string_view OS_IOS_LOW_RESOLUTION = "ios_small_res";

    static ZelkinDevicesModule& instance() { return Program::singleton<ZelkinDevicesModule>(); }

    void ini();

    bool isHighDevicePerfomance() const;
    bool isHighDeviceResolution() const;
    /// Both give the device id.
    std::string_view device() const { return _stDefault; }
    std::string_view os() const { return _stDefault; }

    static bool isIOs();
    static bool isAndroid();
    /// 0.5 where the design is shown at half its size or less, else 1, as it is while there is no GPU display list.
    static double scale();

private:
    friend class Program;
    ZelkinDevicesModule() = default;

    std::string_view _stDefault = IPAD2;
    std::string_view _stPerformanceDefault = OS_IOS_HIGH_PERFOMANCE;
    std::string_view _stResolutionDefault = OS_IOS_HIGH_RESOLUTION;
};

} // namespace scurrabel
