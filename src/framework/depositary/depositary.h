#pragma once

#include "runtime/bitmap.h"
#include "runtime/event_dispatcher.h"
#include "runtime/parse.h"

namespace scurrabel {

/// A store of assets that starts loading when it is made. One that is not complete by then announces
/// `Event::COMPLETE` later, or ends the program with a message that names the file that it cannot do without.
class Depositary : public EventDispatcher {
public:
    const std::string& name() const { return _name; }
    bool completed() const { return _bComplete; }

protected:
    explicit Depositary(std::string_view name) : _name(name) {}

    void complete();
    void fail(std::string_view file, std::string_view reason) const;
    /// Both throw `std::runtime_error` for bytes that cannot be read.
    static Bitmap decodeEmbedded(std::string_view image);
    static XmlDocument parseEmbedded(std::string_view description);

private:
    std::string _name;
    bool _bComplete = false;
};

} // namespace scurrabel
