/*
 * Starts the game on the headless host and moves it on frame by frame for the commands. The
 * constructor completes the options with the game's files and any replaced layouts before the
 * simulation is made, and then starts the game. Waiting is built on `await`, which runs single
 * frames until a condition holds, and each frame is followed by a check for a failure of the host.
 * `press` and `level` find their target through the newest form and the engine's list of packs.
 */
#include "drive/driver.h"

#include "display/glimmet.h"
#include "framework/forms/abstract_form.h"
#include "framework/forms/form_manager.h"
#include "framework/framework.h"
#include "framework/gate/gates_manager.h"
#include "game/games/game_engine.h"
#include "game/start.h"
#include "host/services/local_services.h"
#include "runtime/runtime.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

constexpr int largestScreenSide = 16384;

/// Looking must not make the manager, whose place in the start-up fixes the order of its listeners.
ZelkinGameFrameworkAbstractForm* newestForm() {
    const auto* manager = Program::existing<ZelkinGameFrameworkFormManager>();
    return manager && !manager->formsArray().empty() ? manager->formsArray().back().get() : nullptr;
}

// Searches depth first, a child before its own descendants, and gives the first match. A hidden
// child is skipped with all that is below it, even if something in there is marked visible.
const DisplayObject* findVisible(const Sprite& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        if (!child->visible)
            continue;
        if (child->name == name)
            return child.get();
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            if (const DisplayObject* found = findVisible(*sprite, name))
                return found;
    }
    return nullptr;
}

} // namespace

DeviceInfo deviceWithScreen(std::string_view name, std::string_view screen) {
    std::optional<DeviceInfo> device = deviceProfile(name);
    if (!device)
        throw DriverError(concat("there is no device ", name));
    const std::vector<std::string_view> sides = split(screen, 'x');
    const auto side = [&](std::size_t index) {
        // Any number of parts other than two gives 0, which the range check refuses: "1364x768"
        // gives 1364 and 768, while "1364" throws.
        const double pixels = sides.size() == 2 ? toNumber(sides[index]) : 0;
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(pixels >= 1 && pixels <= largestScreenSide))
            throw DriverError("the screen is not given as WIDTHxHEIGHT");
        return static_cast<int>(pixels);
    };
    device->screenWidth = side(0);
    device->screenHeight = side(1);
    return *device;
}

Driver::Driver(HeadlessOptions options, std::string_view layouts, const std::function<void()>& prepare)
    : _simulation(complete(std::move(options), layouts)) {
    // The callback holds `this`, so the driver must stay where it was built. The ids wait in
    // `_medals` until `state` takes them.
    if (PlatformTests::isIOs())
        addLocalServices({.onAchievement = [this](const std::string& id) { _medals.push_back(id); }});
    if (prepare)
        prepare();
    startGame();
    runtime().setPackageLoaded(1);
}

HeadlessOptions Driver::complete(HeadlessOptions options, std::string_view layouts) {
    // `merge` leaves entries that exist already, which is why a file from the options wins over
    // the compiled-in one.
    options.embedded.merge(embeddedFiles());
    if (layouts.empty())
        return options;
    const Json replacements = parseJson(layouts);
    if (!replacements.is_object())
        throw DriverError("the layouts are not a JSON object");
    // A reference into the map, so that the assignment below changes the entry itself.
    std::string_view& gameLayouts = options.embedded.at("game_layouts.json");
    Json merged = parseJson(gameLayouts);
    // Replaces whole top-level entries and does not blend them: a replacement must give its layout
    // in full, while layouts that it does not name stay as they were.
    merged.update(replacements);
    _layouts = writeJson(merged);
    // The map holds only a view, so `_layouts` must not change while the simulation lives.
    gameLayouts = _layouts;
    return options;
}

std::string Driver::topForm() {
    const ZelkinGameFrameworkAbstractForm* form = newestForm();
    return form ? form->formStructure().name : "";
}

bool Driver::gateRuns() {
    const auto* gates = Program::existing<ZelkinGameFrameworkGatesManager>();
    return gates && gates->active();
}

void Driver::throwIfFailed() const {
    if (_simulation.host.failure)
        throw DriverError(*_simulation.host.failure);
}

void Driver::frames(int count) {
    for (; count > 0; --count) {
        _simulation.frames();
        throwIfFailed();
    }
}

void Driver::await(std::string_view what, int limit, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so nothing runs if it holds already. A limit
    // of 3 allows three frames and four tests.
    for (int waited = 0; !condition(); ++waited) {
        if (waited >= limit)
            throw DriverError(concat(what, " did not come within ", limit, " frames"));
        frames(1);
    }
}

void Driver::until(std::string_view form, int limit) {
    // The form can be on top while a gate is still active, so both are asked for.
    await(concat("the form '", form, "'"), limit, [&] { return topForm() == form && !gateRuns(); });
}

Point Driver::press(std::string_view name) {
    closeServiceDialog();
    const ZelkinGameFrameworkAbstractForm* form = newestForm();
    const DisplayObject* object = form ? findVisible(*form, name) : nullptr;
    if (!object)
        throw DriverError(concat("the top form shows nothing named '", name, "'"));
    // Only a point is passed on, not the object: what reacts is whatever the game finds there.
    const Point centre = object->getBounds(nullptr).centre();
    _simulation.tap(centre);
    return centre;
}

void Driver::level(unsigned pack, unsigned index) {
    closeServiceDialog();
    await("the end of start-up or of the gate", defaultLimit, [] { return newestForm() && !gateRuns(); });
    GameEngine& engine = GameEngine::instance();
    // The pack is tested before it serves as an index, and both before the engine's fields change,
    // so a refused call leaves the current level alone.
    if (pack >= engine.packs().size() || index >= engine.packs()[pack].levels.size())
        throw DriverError(concat("there is no level ", index, " in pack ", pack));
    engine.current_pack = pack;
    engine.current_level = index;

    // When a level is already open, the top form is named "level" from the start. The wait
    // therefore also needs this reference to become empty, which tells that the old form is gone.
    const Ref<Sprite> oldForm = ZelkinGameFrameworkFormManager::instance().formsArray().front().get();
    framework().goToForm("level");
    await("the level", defaultLimit, [&] { return !oldForm && topForm() == "level"; });
}

} // namespace scurrabel
