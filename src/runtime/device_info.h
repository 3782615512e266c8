#pragma once

#include <string>
#include <string_view>

namespace scurrabel {

enum class PlayerType { Device, Standalone, Browser, BrowserControl, Authoring };

/// What the runtime says it is.
struct DeviceInfo {
    /// First words of `version`.
    static constexpr std::string_view iosCode = "IOS";
    static constexpr std::string_view androidCode = "AND";
    /// First words of `os`, in upper case.
    static constexpr std::string_view iosSystem = "IPHONE";
    static constexpr std::string_view androidSystem = "LINUX";

    PlayerType playerType = PlayerType::Device;
    /// The platform's code, a space and the runtime's version.
    std::string version = "IOS 1.0";
    /// The system's name first; on iOS the model token last.
    std::string os = "iPhone OS iPad4,1";
    /// Empty where no runtime is installed, as in a browser.
    std::string installedVersion = "1.0";
    /// A two-letter code, perhaps followed by "-" and a region.
    std::string language = "en";
    double screenDpi = 264;
    /// The full screen, in pixels.
    int screenWidth = 1364;
    int screenHeight = 768;
    /// Where the program was loaded from; empty on a device.
    std::string programAddress;
};

} // namespace scurrabel
