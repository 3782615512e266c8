/*
 * Fills a map of audio clips from one bundle and answers lookups by class name. The bytes come
 * from memory or from an address, and both ways meet in `open`, which parses them, loads each
 * entry into the host's audio and completes the depositary. Until then the map is unset and
 * lookups miss.
 */
#include "framework/depositary/media_depositary.h"

#include "framework/trace_module.h"
#include "runtime/bundle.h"
#include "runtime/runtime.h"

namespace scurrabel {

using MediaDepositary = ZelkinGameFrameworkAbstractMediaDepositary;

MediaDepositary::ZelkinGameFrameworkAbstractMediaDepositary(std::string_view name,
                                                            std::optional<std::string_view> library, std::string path)
    : Depositary(name), _library(library), _stPath(std::move(path)) {
    ini();
}

void MediaDepositary::ini() {
    // An embedded library wins over an address when both are given.
    if (_library)
        runtime().after(*this, 0, [this] { open(std::string(*_library)); });
    else if (!_stPath.empty())
        runtime().load(*this, {.address = _stPath}, [this](UrlReply reply) { open(std::move(reply.bytes)); });
    else
        complete();
}

void MediaDepositary::open(std::optional<std::string> bytes) {
    const std::string file = _library ? "the embedded sound library" : _stPath;
    // A load without bytes and bytes that do not parse both end in `fail`, with `_clips` still
    // unset.
    const std::optional<Bundle> bundle = bytes ? Bundle::parse(*bytes) : std::nullopt;
    if (!bundle) {
        fail(file, "is missing or damaged");
        return;
    }
    _clips.emplace();
    for (const std::string& className : bundle->names())
        (*_clips)[className] = runtime().host().audio().load(className, *bundle->find(className));
    complete();
}

std::optional<Sound> MediaDepositary::getMedia(std::string_view className) const {
    const auto logMiss = [&](std::string_view where) {
        logSystem(
            concat("Error: Sound '", className, "' class is not exist in ", where, ". Check Linkage Name In Library"));
    };
    // With a library loaded, an unknown name logs both misses; without one, only the second.
    if (_clips) {
        // An entry that is not a sound has no clip.
        if (const auto clip = _clips->find(className); clip != _clips->end())
            return clip->second ? std::optional(Sound(clip->first, clip->second)) : std::nullopt;
        logMiss("loaded depositary");
    }
    logMiss("embeded depositray");
    return std::nullopt;
}

} // namespace scurrabel
