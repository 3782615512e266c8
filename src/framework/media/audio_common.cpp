/*
 * Reads and writes the audio classes' on/off switches in the framework's local store, and logs the
 * warning for a null sound.
 */
#include "framework/media/audio_common.h"

#include "framework/framework.h"

#include <nlohmann/json.hpp>

namespace scurrabel {

bool storedSwitch(std::string_view key) {
    const Json& stored = framework().getLocalStore(key);
    // Anything that is not a boolean also counts as on, a number for instance.
    return !stored.is_boolean() || stored.get<bool>();
}

void storeSwitch(std::string_view key, bool on) {
    framework().setLocalStore(key, on);
}

void warnOfMissingSound() {
    framework().log("Warning. Music 'null' is not exist");
}

} // namespace scurrabel
