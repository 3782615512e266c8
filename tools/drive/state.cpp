#include "drive/driver.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/forms/form_manager.h"
#include "framework/framework.h"
#include "framework/localisation/localisation.h"
#include "framework/media/music.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

/// A whole number is written without a fraction.
Json number(double value) {
    return value == std::floor(value) && std::abs(value) < 1e15 ? Json(static_cast<long>(value)) : Json(value);
}

Json takeEffects(SimulatedAudio& audio) {
    Json names = Json::array();
    for (const auto& voice : std::exchange(audio.played, {}))
        if (voice->loops == 0)
            names.push_back(voice->name);
    return names;
}

Json musicState() {
    const auto* music = Program::existing<ZelkinGameFrameworkMusic>();
    if (!music || music->lastTrack().empty())
        return nullptr;
    return {{"name", music->lastTrack()}, {"volume", number(music->lastTrackVolume())}};
}

} // namespace

Json Driver::state() {
    const auto* forms = Program::existing<ZelkinGameFrameworkFormManager>();
    const auto* localisation = Program::existing<ZelkinGameFrameworkLocalisation>();
    Json state{
        {"frame", _simulation.frame()},
        {"fps", number(nativeStage().frameRate)},
        {"forms", forms ? Json(forms->formNames()) : Json::array()},
        {"gate", gateRuns()},
        {"language", localisation ? Json(localisation->language()) : Json()},
        {"viewport", nullptr},
        {"edges", nullptr},
        {"music", musicState()},
        {"sounds", takeEffects(_simulation.host.audio())},
        {"urls", std::exchange(_simulation.host.openedUrls, {})},
        {"medals", std::exchange(_medals, {})},
    };
    if (const Glimmet* glimmet = nativeStage().glimmet.get()) {
        const Rect& view = glimmet->viewPort;
        state["viewport"] = {number(view.x), number(view.y), number(view.width), number(view.height)};
        state["edges"] = {{"top", number(addons().top())},
                          {"bottom", number(addons().bottom())},
                          {"left", number(addons().left())},
                          {"right", number(addons().right())}};
    }
    return state;
}

} // namespace scurrabel
