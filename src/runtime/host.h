#pragma once

#include "runtime/audio.h"
#include "runtime/device_info.h"
#include "runtime/graphics.h"
#include "runtime/network.h"
#include "runtime/storage.h"

#include <cstdint>

namespace scurrabel {

struct MemoryFigures {
    /// Both in bytes.
    double free = 0;
    double total = 0;
};

/// Everything that the game needs of the machine it runs on. The game reaches it through `runtime()`.
class Host {
public:
    virtual ~Host() = default;

    virtual const DeviceInfo& device() const = 0;
    virtual Graphics& graphics() = 0;
    virtual Typeface& typeface() = 0;
    virtual Audio& audio() = 0;
    virtual Network& network() = 0;
    virtual Storage& storage() = 0;

    /// Milliseconds since the program started.
    virtual double elapsed() const = 0;
    /// Milliseconds since the epoch.
    virtual double wallClock() const = 0;
    virtual std::uint64_t randomSeed() const = 0;
    virtual MemoryFigures memory() const = 0;

    /// A file by its absolute path or its path within the application directory.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;
    /// A data file that is compiled into the program, by its file name.
    virtual std::optional<std::string_view> embedded(std::string_view name) const = 0;

    virtual void log(const std::string& line) = 0;
    /// Opens an address that passes `isWebAddress` in the user's browser.
    virtual bool openUrl(const std::string& address) = 0;
    /// Shows the user why the game cannot go on, and ends it with a failure once the current turn is over.
    virtual void fail(const std::string& message) = 0;
};

} // namespace scurrabel
