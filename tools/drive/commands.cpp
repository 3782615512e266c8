/*
 * Turns a line of text into calls on the driver and its simulation, and answers in JSON. `Words`
 * hands out the line from left to right, and `perform` picks the action by the first word and
 * takes the arguments that it needs. `Driver::run` then refuses words left over, raises a failure
 * of the host, and only then takes the state and adds what the command itself gave. The words are
 * views into the caller's line, which must outlive the call.
 */
#include "drive/driver.h"

#include "display/native_stage.h"
#include "host/sdl/surface.h"
#include "runtime/parse.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

/// The words of a command, taken one after another.
class Words {
public:
    // `_rest` is kept trimmed, here and in `word`, so that being empty means that no word is left.
    explicit Words(std::string_view line) : _rest(trim(line)) {}

    bool atEnd() const { return _rest.empty(); }
    // Takes all that is left, inner spaces included, so that a file name may hold them. Afterwards
    // `atEnd` is true.
    std::string_view rest() { return std::exchange(_rest, {}); }

    std::string_view word() {
        if (atEnd())
            throw DriverError("the command lacks an argument");
        // For the last word the search finds nothing, and `substr` then takes the whole rest.
        const std::string_view first = _rest.substr(0, _rest.find_first_of(" \t"));
        _rest = trim(_rest.substr(first.size()));
        return first;
    }

    double number() {
        const std::string_view text = word();
        if (std::isnan(toNumber(text)))
            throw DriverError(concat("'", text, "' is not a number"));
        return toNumber(text);
    }

    int count() {
        const double value = number();
        // The range is tested before the cast, which is undefined for a double that does not fit
        // an int. Both -1 and 2.5 are refused.
        if (value < 0 || value > std::numeric_limits<int>::max() || value != std::floor(value))
            throw DriverError(concat("'", value, "' is not a count"));
        return static_cast<int>(value);
    }

    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string_view text = word();
        for (const auto& entry : choices)
            if (entry.first == text)
                return entry.second;
        throw DriverError(concat("the command does not take '", text, "'"));
    }

private:
    std::string_view _rest;
};

/// Gives what the command adds to the state.
Json perform(Driver& driver, std::string_view verb, Words& words) {
    Simulation& simulation = driver.simulation();
    if (verb == "frames") {
        driver.frames(words.count());
    } else if (verb == "until") {
        const std::string_view form = words.word();
        words.atEnd() ? driver.until(form) : driver.until(form, words.count());
    } else if (verb == "press") {
        const Point at = driver.press(words.word());
        return {{"at", {at.x, at.y}}};
    } else if (verb == "touch") {
        const auto phase = words.choice<TouchPhase>(
            {{"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"ended", TouchPhase::Ended}});
        // Braces evaluate their entries from left to right, so x is surely read before y.
        const Point point{words.number(), words.number()};
        simulation.touch(phase, point, words.atEnd() ? 0 : words.count());
    } else if (verb == "key") {
        const bool down = words.choice<bool>({{"down", true}, {"up", false}});
        simulation.key(words.count(), down);
    } else if (verb == "level") {
        // Read in a statement of its own, because the order in which a call evaluates its
        // arguments is not fixed: "level 0 3" must give pack 0 and index 3.
        const int pack = words.count();
        driver.level(pack, words.count());
    } else if (verb == "deactivate") {
        simulation.deactivate();
    } else if (verb == "activate") {
        simulation.activate();
    } else if (verb == "shot") {
        const std::string file(words.rest());
        if (!savePng(simulation.screenshot(), file))
            throw DriverError(concat("'", file, "' cannot be written"));
        return {{"drawCalls", nativeStage().drawCalls()}};
    } else if (verb != "state") {
        throw DriverError(concat("there is no command '", verb, "'"));
    }
    return Json::object();
}

} // namespace

bool Driver::isCommand(std::string_view line) {
    return !trim(line).empty() && !trim(line).starts_with('#');
}

Json Driver::run(std::string_view command) {
    Words words(command);
    const Json additions = perform(*this, words.word(), words);
    // The command has been done by now: a surplus word makes the call throw, but undoes nothing.
    if (!words.atEnd())
        throw DriverError(concat("the command does not take '", words.rest(), "'"));
    // Comes before `state`, which empties the lists of what has happened. After a throw here they
    // are still there for the next answer.
    throwIfFailed();
    Json answer = state();
    answer.update(additions);
    return answer;
}

Json Driver::runScript(std::string_view script) {
    // Stays null when the script holds no command. Each `run` takes the sounds and the like for
    // its own answer, so the last answer lacks those of earlier commands.
    Json answer;
    for (const std::string_view line : split(script, '\n'))
        if (isCommand(line))
            answer = run(line);
    return answer;
}

} // namespace scurrabel
