/*
 * Holds what the kinds of depositary share: announcing completion, stopping the game over a
 * required file, and reading embedded data, where failure is an exception.
 */
#include "framework/depositary/depositary.h"

#include "runtime/runtime.h"

namespace scurrabel {

void Depositary::complete() {
    // Set before the event, so that a listener asking `completed()` already gets true.
    _bComplete = true;
    dispatchEventWith(Event::COMPLETE);
}

void Depositary::fail(std::string_view file, std::string_view reason) const {
    runtime().host().fail(concat("The game cannot start: ", file, " of '", _name, "' ", reason, "."));
}

Bitmap Depositary::decodeEmbedded(std::string_view image) {
    std::optional<Bitmap> bitmap = runtime().host().graphics().decodeImage(std::string(image));
    if (!bitmap)
        throw std::runtime_error("An embedded image cannot be read");
    return std::move(*bitmap);
}

XmlDocument Depositary::parseEmbedded(std::string_view description) {
    XmlDocument document = parseXml(description);
    if (!document)
        throw std::runtime_error("An embedded description cannot be read");
    return document;
}

} // namespace scurrabel
