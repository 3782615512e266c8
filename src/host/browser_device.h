#pragma once

#include "runtime/device_info.h"

#include <utility>

namespace scurrabel {

/// What the runtime says it is in a web page of that address.
inline DeviceInfo browserDevice(std::string address) {
    return {.playerType = PlayerType::Browser,
            .version = "WEB 1.0",
            .os = "Web",
            .installedVersion = "",
            .programAddress = std::move(address)};
}

} // namespace scurrabel
