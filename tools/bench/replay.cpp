/*
 * Plays a level's solution script through the driver and hands its frames to the caller, so that a
 * benchmark can time them, and gives the median of such timings.
 */
#include "replay.h"

#include "game/games/game_engine.h"
#include "host/native/machine.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

namespace scurrabel {

HeadlessOptions quietOptions() {
    return {.log = [](const std::string&) {}};
}

void replaySolution(Driver& game, int level, const std::function<void()>& frame) {
    const std::string file = concat(SOLUTIONS_DIR "/level_", GameEngine::getNumberFormat(level), ".txt");
    // A file that cannot be read counts as an empty script, so it shows up only in the check of
    // the top form at the end.
    const std::string script = readWholeFile(file).value_or("");
    constexpr std::string_view frames = "frames ";
    for (const std::string_view line : split(script, '\n')) {
        if (line.starts_with(frames)) {
            for (double left = toNumber(line.substr(frames.size())); left > 0; --left)
                frame();
        } else if (line.starts_with("until ")) {
            while (Driver::topForm() == "level")
                frame();
        } else if (Driver::isCommand(line)) {
            game.run(line);
        }
    }
    if (Driver::topForm() != "complete")
        throw std::runtime_error(file + " does not win its level");
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Of an even count this is the upper middle value: {1, 2, 3, 4} gives 3. An empty list makes
    // `at` throw.
    return values.at(values.size() / 2);
}

} // namespace scurrabel
