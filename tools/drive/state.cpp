/*
 * Gathers the state of the running game into the JSON object that answers a command. Managers that
 * may not exist yet are looked up with `Program::existing`, so that asking does not create them,
 * and their part is then null or an empty list. The parts on the world are read only once the
 * facade has its basement. Sounds, opened addresses and medals are taken out of their lists as
 * they are reported, so a call to `Driver::state` changes what the next one gives.
 */
#include "drive/driver.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/forms/form_manager.h"
#include "framework/framework.h"
#include "framework/localisation/localisation.h"
#include "framework/media/music.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/units_manager.h"
#include "world/view/additional/boss.h"
#include "world/view/sector.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

/// A whole number is written without a fraction.
Json number(double value) {
    // 3.0 is written as 3, and 2.5 stays as it is. The bound keeps the cast within a long's range,
    // and NaN fails the first comparison, so it is never cast.
    return value == std::floor(value) && std::abs(value) < 1e15 ? Json(static_cast<long>(value)) : Json(value);
}

Json takeEffects(SimulatedAudio& audio) {
    Json names = Json::array();
    // The whole list is emptied, but only voices that do not loop are named. A looping one is
    // dropped without a mention.
    for (const auto& voice : std::exchange(audio.played, {}))
        if (voice->loops == 0)
            names.push_back(voice->name);
    return names;
}

Json musicState() {
    const auto* music = Program::existing<ZelkinGameFrameworkMusic>();
    // Null both before the music manager exists and while it has had no track.
    if (!music || music->lastTrack().empty())
        return nullptr;
    return {{"name", music->lastTrack()}, {"volume", number(music->lastTrackVolume())}};
}

Json heroState() {
    const Unit* hero = EngineManager::getInstance().unitByUser();
    if (!hero)
        return nullptr;
    return {{"x", number(hero->x)},
            {"y", number(hero->y)},
            {"mode", modeName(hero->currMode)},
            {"clip", hero->currentContentId},
            {"dead", hero->isDead}};
}

Json worldState() {
    const auto* facade = Program::existing<ApplicationFacade>();
    // This test comes before the `getInstance` calls below and in `heroState`, so these are not
    // reached without a world.
    if (!facade || !facade->appBasement())
        return nullptr;
    const EngineManager& engine = EngineManager::getInstance();
    const LevelsManager& levels = LevelsManager::getInstance();

    Json sectors = Json::array();
    for (const auto& sector : levels.arrSectors())
        sectors.push_back({{"id", sector->id}, {"x", number(sector->x)}});
    int clones = 0;
    // Adds one for each unit that is not the user's own: the hero and three clones give 3.
    UnitsManager::forEachHeroUnit([&](const Unit& unit) { clones += !unit.isUsers(); });
    // Null when the storage has no such element, and "pursuer" is then written as null.
    const ComponentView* pursuer = StorageObjects::getInstance().getAdditionalElementByClassName(Boss::NAME);
    Json ready = Json::array();
    for (const ModeId mode : allModes)
        if (engine.isModeReady(mode))
            ready.push_back(modeName(mode));

    return {{"running", engine.isLevelStarted},
            {"speed", number(levels.speedLvlCurrent())},
            {"fruits", levels.fruits()},
            {"steps", levels.steps()},
            {"sectors", sectors},
            {"hero", heroState()},
            {"clones", clones},
            {"pursuer", pursuer ? Json{{"x", number(pursuer->x)}} : Json()},
            {"ready", ready}};
}

} // namespace

Json Driver::state() {
    const auto* forms = Program::existing<ZelkinGameFrameworkFormManager>();
    const auto* localisation = Program::existing<ZelkinGameFrameworkLocalisation>();
    // The entries are built in the order written. "viewport" and "edges" start as null so that the
    // keys are there even without a `glimmet`.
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
        {"world", worldState()},
    };
    if (const Glimmet* glimmet = nativeStage().glimmet.get()) {
        const Rect& view = glimmet->viewPort;
        // Bare numbers in braces become a JSON array, here x, y, width and height. The pairs
        // below, each led by a string, become an object.
        state["viewport"] = {number(view.x), number(view.y), number(view.width), number(view.height)};
        state["edges"] = {{"top", number(addons().top())},
                          {"bottom", number(addons().bottom())},
                          {"left", number(addons().left())},
                          {"right", number(addons().right())}};
    }
    return state;
}

} // namespace scurrabel
