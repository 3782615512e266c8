/*
 * Declares the abstract service that makes a device vibrate for a number of milliseconds.
 */
#pragma once

#include "runtime/extension.h"

namespace scurrabel {

class VibrationService : public Extension {
public:
    static constexpr std::string_view NAME = "Vibration";

    /// May throw.
    virtual bool isSupported() const = 0;
    virtual void vibrate(double milliseconds) = 0;
};

} // namespace scurrabel
