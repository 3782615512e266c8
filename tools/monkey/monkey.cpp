/*
 * Drives the game frame by frame with seeded random input and stops at the first failure. Each
 * round of `run` may start the game anew on the same storage; then `act` chooses the input, the
 * driver runs one frame, and `check` looks at the saved bests, the screen and the positions. `act`
 * notes in `_fingers` and `_heldKeys` how many frames each press lasts, and `pressFingers` and
 * `pressKeys` count these down and release them. Failed checks throw, and `run` turns that into
 * the report. The choices come from `_random`, so the order and number of draws are part of what a
 * seed replays.
 */
#include "monkey/monkey.h"

#include "display/button.h"
#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/forms/form_manager.h"
#include "game/games/game_engine.h"
#include "host/services/service_dialog.h"
#include "runtime/text.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/engine_manager.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

// Random touches take the numbers 0 to 3, and number 4 is kept for `tapSomethingVisible`.
constexpr int mostFingers = 4;
// These lines are held back and printed only when a run fails.
constexpr std::size_t logLinesKept = 30;
/// Beyond the screen's edges, where a finger may still land.
constexpr double margin = 20;
/// The driver's state drains the lists of what the game has done; left alone they would grow for ever.
constexpr long framesBetweenStates = 600;
/// The keys that the game knows (up, down, 1 to 3), and a few that it should ignore.
constexpr int knownKeys[] = {38, 40, 49, 50, 51};
constexpr int otherKeys[] = {8, 13, 27, 32, 37, 39, 80};

/// Presses come faster while a gate runs or a popup closes, where input out of turn does the most harm.
constexpr double tapsPerSecond = 0.6;
constexpr double tapsPerSecondInAGate = 3;
constexpr double touchesPerSecond = 1.5;
constexpr double keysPerSecond = 0.8;
constexpr double pausesPerSecond = 0.03;
constexpr double finishesPerSecond = 0.05;
/// A browser's window changes its size now and then.
constexpr double resizesPerSecond = 0.02;

bool isFinite(const DisplayObject& object) {
    for (const double value : {object.x, object.y, object.scaleX, object.scaleY, object.rotation, object.alpha,
                               object.pivotX, object.pivotY})
        if (!std::isfinite(value))
            return false;
    return true;
}

/// The visible objects that take a press: buttons, and whatever listens to touches.
void collectTargets(const Sprite& parent, std::vector<const DisplayObject*>& targets) {
    for (const auto& child : parent.children()) {
        // Skips the children too: nothing below a hidden or untouchable parent is a target.
        if (!child->visible || !child->touchable)
            continue;
        const auto* button = dynamic_cast<const Button*>(child.get());
        // A disabled button still counts if it listens to touches itself.
        if ((button && button->enabled()) || child->hasEventListener(TouchEvent::TOUCH))
            targets.push_back(child.get());
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            collectTargets(*sprite, targets);
    }
}

// Searches depth first and, unlike `collectTargets`, looks at hidden objects as well.
const DisplayObject* firstNotFinite(const Sprite& parent) {
    for (const auto& child : parent.children()) {
        if (!isFinite(*child))
            return child.get();
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            if (const DisplayObject* found = firstNotFinite(*sprite))
                return found;
    }
    return nullptr;
}

/// The forms from the bottom up, and an open service dialog.
std::string screenName() {
    const auto* forms = Program::existing<ZelkinGameFrameworkFormManager>();
    std::string name = forms ? join(" ", forms->formNames()) : "";
    return ServiceDialog::current() ? name + " +dialog" : name;
}

// The condition for `finishRun`. The engine manager is asked last, once the facade exists and the
// level is on top with no gate running.
bool inRunningLevel() {
    const auto* facade = Program::existing<ApplicationFacade>();
    return facade && facade->appBasement() && Driver::topForm() == "level" && !Driver::gateRuns() &&
           EngineManager::getInstance().isLevelStarted;
}

} // namespace

// The seed is read from `_options`, since the parameter has been moved from; this relies on
// `_options` being declared before `_random`.
Monkey::Monkey(MonkeyOptions options) : _options(std::move(options)), _random(_options.seed) {}

MonkeyReport Monkey::run() {
    try {
        start();
        while (_report.frames < _options.frames) {
            // By default this gives 60 / 20,000 starts a second, which at 60 frames a second is
            // one in 20,000 frames on average.
            if (_report.frames > 0 && chance(60.0 / _options.meanLife))
                start();
            act();
            // Counted before the frame runs, so a failure that `check` finds in the first frame
            // carries the number 1.
            ++_report.frames;
            _game->frames(1);
            check();
        }
    } catch (const std::exception& error) {
        // Exceptions thrown by the game itself end up here just like those of `fail`.
        _report.failure = error.what();
        _report.failedFrame = _report.frames;
        for (const std::string& line : _lastLog)
            std::fprintf(stderr, "%s\n", line.c_str());
    }
    _game.reset();
    return _report;
}

void Monkey::start() {
    // Without a fixed device the starts take turns: starts 0 and 4 both get the first of the four.
    // The screen is drawn at random instead.
    const std::string device = _options.device.empty() ? devices[_report.starts % std::size(devices)] : _options.device;
    const std::string screen = _options.screen.empty() ? screens[between(0, std::size(screens) - 1)] : _options.screen;
    _inBrowser = device == "browser";
    HeadlessOptions options{.device = deviceWithScreen(device, screen), .seed = _random(), .storage = _storage};
    options.log = [this](const std::string& line) {
        _lastLog.push_back(line);
        if (_lastLog.size() > logLinesKept)
            _lastLog.pop_front();
    };
    _game.reset();
    // Presses held in the old game are forgotten without a release, for the new one has not seen
    // them begin.
    _fingers.clear();
    _heldKeys.clear();
    _awayFor.reset();
    _game.emplace(std::move(options));
    ++_report.starts;
    // Cannot match a count that begins at 0 and rises, so the bests are read again after each
    // start even if nothing was written. `_bests` is kept, which makes a result that does not
    // outlast the restart a failure.
    _changesChecked = -1;
    _screenSince = _game->simulation().host.clock;
}

void Monkey::act() {
    // While the device is away there is no other input. An `_awayFor` of 3 is counted down by the
    // next three calls, and the third activates the game.
    if (_awayFor) {
        if (--*_awayFor <= 0) {
            _awayFor.reset();
            _game->simulation().activate();
        }
        return;
    }
    if (chance(pausesPerSecond)) {
        ++_report.pauses;
        _game->simulation().deactivate();
        // What was held is dropped with no ended touch and no key up.
        _fingers.clear();
        _heldKeys.clear();
        _awayFor = between(1, 300);
        return;
    }
    if (chance(Driver::gateRuns() || ServiceDialog::current() ? tapsPerSecondInAGate : tapsPerSecond))
        tapSomethingVisible();
    // The lowest free number is taken. With fewer than four fingers down it is at most 3, so it
    // cannot collide with the tapping finger.
    if (chance(touchesPerSecond) && _fingers.size() < mostFingers) {
        int finger = 0;
        while (_fingers.contains(finger))
            ++finger;
        ++_report.touches;
        _fingers[finger] = {anywhere(), between(1, 90), between(0, 1) == 1};
        touch(finger, TouchPhase::Began, _fingers[finger].at);
    }
    // A pointer that hovers, as in a browser.
    if (_fingers.empty() && chance(touchesPerSecond))
        touch(0, TouchPhase::Moved, anywhere());
    if (chance(keysPerSecond)) {
        // Three draws in four choose a key that the game knows.
        const int code = between(0, 3) > 0 ? knownKeys[between(0, std::size(knownKeys) - 1)]
                                           : otherKeys[between(0, std::size(otherKeys) - 1)];
        ++_report.keys;
        _game->simulation().key(code, true);
        // A code that is already held is pressed again and gets a new count, so the two presses
        // share one release.
        _heldKeys[code] = between(1, 60);
    }
    if (inRunningLevel() && chance(finishesPerSecond))
        finishRun();
    if (_inBrowser && chance(resizesPerSecond)) {
        const DeviceInfo size = deviceWithScreen("browser", screens[between(0, std::size(screens) - 1)]);
        _game->simulation().resize(size.screenWidth, size.screenHeight);
    }
    // Comes after the new presses, so one that lasts a single frame begins and ends within this
    // call, before the game runs its frame.
    pressFingers();
    pressKeys();
    if (_report.frames % framesBetweenStates == 0)
        _game->state();
}

void Monkey::touch(int finger, TouchPhase phase, Point onScreen) {
    nativeStage().screenTouch(finger, phase, onScreen);
}

void Monkey::tapSomethingVisible() {
    std::vector<const DisplayObject*> targets;
    collectTargets(nativeStage(), targets);
    const Glimmet* glimmet = nativeStage().glimmet.get();
    // Targets below this index have centres in screen coordinates; later ones need the glimmet's
    // transform. With 3 native targets, index 3 is the first to be converted. Such an index exists
    // only if there is a glimmet, so the pointer is not null there.
    const std::size_t onNativeList = targets.size();
    if (glimmet)
        collectTargets(glimmet->stage(), targets);
    if (targets.empty())
        return;
    const std::size_t chosen = between(0, static_cast<int>(targets.size()) - 1);
    // The native list's coordinates are the screen's.
    const Point centre = targets[chosen]->getBounds(nullptr).centre();
    const Point onScreen = chosen < onNativeList ? centre : glimmet->stageToScreen().apply(centre);
    const int finger = mostFingers;
    // While the last tap is still held, a new one is given up, or the same finger would begin
    // twice without ending.
    if (_fingers.contains(finger))
        return;
    ++_report.taps;
    _fingers[finger] = {onScreen, between(1, 3), false};
    touch(finger, TouchPhase::Began, onScreen);
}

void Monkey::pressFingers() {
    for (auto held = _fingers.begin(); held != _fingers.end();) {
        auto& [finger, state] = *held;
        if (state.wanders) {
            state.at = state.at + Point{between(-40, 40) * 1.0, between(-40, 40) * 1.0};
            touch(finger, TouchPhase::Moved, state.at);
        }
        // A count of 3 falls to 2 in the very call of `act` that began the press, so the touch
        // ends two frames later.
        if (--state.framesLeft > 0) {
            ++held;
            continue;
        }
        touch(finger, TouchPhase::Ended, state.at);
        // `erase` gives the next element, which is why the loop's head does not advance the
        // iterator.
        held = _fingers.erase(held);
    }
}

void Monkey::pressKeys() {
    for (auto held = _heldKeys.begin(); held != _heldKeys.end();) {
        if (--held->second > 0) {
            ++held;
            continue;
        }
        _game->simulation().key(held->first, false);
        held = _heldKeys.erase(held);
    }
}

/// As the world ends a run: a win at the finish line, or the end of a survive run.
void Monkey::finishRun() {
    ++_report.finishes;
    EngineManager& engine = EngineManager::getInstance();
    // A survive run has no finish line and always ends in `gameOver`; other runs do so one time in
    // three.
    if (GameEngine::instance().current_pack == GameEngine::survivePack || between(0, 2) == 0)
        engine.gameOver(0);
    else
        engine.completedLevel();
}

void Monkey::check() {
    checkBests();
    checkScreen();
    if (const DisplayObject* object = firstNotFinite(nativeStage()))
        fail(concat("the object '", object->name, "' has a position that is not finite"));
    if (const Glimmet* glimmet = nativeStage().glimmet.get())
        if (const DisplayObject* object = firstNotFinite(glimmet->stage()))
            fail(concat("the object '", object->name, "' has a position that is not finite"));
}

void Monkey::checkBests() {
    // Until the game engine exists the change stays unmarked, so its check is made up for later.
    if (_storage->changes == _changesChecked || !Program::existing<GameEngine>())
        return;
    // Noted before `afterSaving` runs: what the hook writes is read just below, and also counts as
    // a change that the next frame checks again.
    _changesChecked = _storage->changes;
    ++_report.savedChanges;
    if (afterSaving)
        afterSaving();
    Bests now = Bests::read(*_storage);
    if (const std::string lost = _bests.lostIn(now); !lost.empty())
        fail("a best result was lost or lowered: " + lost);
    _bests = std::move(now);
}

void Monkey::checkScreen() {
    const double clock = _game->simulation().host.clock;
    const std::string screen = screenName();
    // Time on a screen adds up only while its name stays the same, no gate runs and the device is
    // not away. The clock runs in milliseconds, so the default of 180 seconds is a limit of
    // 180,000.
    if (screen != _screen || Driver::gateRuns() || _awayFor) {
        // A dialog that opens or closes changes the screen's name, so the form on top is counted
        // once more.
        if (screen != _screen && !screen.empty())
            ++_report.forms[Driver::topForm()];
        _screen = screen;
        _screenSince = clock;
    } else if (clock - _screenSince > _options.stuckSeconds * 1000) {
        fail(concat("the screen '", screen, "' could not be left in ", _options.stuckSeconds, " seconds"));
    }
}

// Spreads a rate over the frames of a second: 0.6 at 60 frames a second is a chance of 0.01 in
// each. A stage without a frame rate counts as 60.
bool Monkey::chance(double perSecond) {
    const double rate = nativeStage().frameRate > 0 ? nativeStage().frameRate : 60;
    return std::uniform_real_distribution<double>(0, 1)(_random) < perSecond / rate;
}

// Both ends are included, hence the `- 1` where callers pick an index. Standard libraries may turn
// the same engine output into different numbers, so a seed replays only with the same one.
int Monkey::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

Point Monkey::anywhere() {
    const DeviceInfo& device = _game->simulation().host.device();
    // Braces evaluate from left to right, which fixes the order of the two draws; as arguments of
    // a function call they could swap.
    return {std::uniform_real_distribution<double>(-margin, device.screenWidth + margin)(_random),
            std::uniform_real_distribution<double>(-margin, device.screenHeight + margin)(_random)};
}

void Monkey::fail(const std::string& what) {
    throw std::runtime_error(what);
}

} // namespace scurrabel
