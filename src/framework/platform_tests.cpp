/*
 * Answers questions about the runtime and the system from the device information, which is read
 * afresh on each call.
 */
#include "framework/platform_tests.h"

#include "runtime/runtime.h"

namespace scurrabel {
namespace {

bool beginsWithWord(std::string_view text, std::string_view word) {
    // Compares the text up to its first space, or all of it if there is none. "Linux 5" becomes
    // "LINUX", so `word` must be in upper case.
    return toUpper(text.substr(0, text.find(' '))) == word;
}

bool isPlatform(std::string_view code, std::string_view system, bool hard) {
    // The version's first word must match in either case; `hard` adds the system's name as a
    // second condition.
    return beginsWithWord(runtime().device().version, code) && (!hard || beginsWithWord(runtime().device().os, system));
}

} // namespace

bool PlatformTests::isDeviceRuntime() {
    return runtime().device().playerType == PlayerType::Device;
}

bool PlatformTests::isStandalonePlayer() {
    return runtime().device().playerType == PlayerType::Standalone;
}

bool PlatformTests::isBrowser() {
    const PlayerType type = runtime().device().playerType;
    return type == PlayerType::Browser || type == PlayerType::BrowserControl;
}

bool PlatformTests::isIOs(bool hard) {
    return isPlatform(DeviceInfo::iosCode, DeviceInfo::iosSystem, hard);
}

bool PlatformTests::isAndroid(bool hard) {
    return isPlatform(DeviceInfo::androidCode, DeviceInfo::androidSystem, hard);
}

} // namespace scurrabel
