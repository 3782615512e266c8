#pragma once

namespace scurrabel {

/// What kind of runtime and system the program runs on.
class PlatformTests {
public:
    /// The installed runtime, on phones and desktops alike.
    static bool isDeviceRuntime();
    static bool isStandalonePlayer();
    static bool isBrowser();
    /// Without `hard` only the runtime's version is looked at, and not the name of the system.
    static bool isIOs(bool hard = true);
    static bool isAndroid(bool hard = true);
};

} // namespace scurrabel
