/*
 * Measures how precisely a run's moves must be timed. The run is first cut into moves; then, for
 * each, the game is rewound to a checkpoint shortly before it and played on with that move left
 * out or shifted, to see whether the hero lives. Moves are taken in order, so the game only has to
 * play forward from one checkpoint to the next.
 */
#include "solve/windows.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr double widestSeconds = 0.5;
/// For so long after a move's last input, a death is put down to it.
constexpr double aftermathSeconds = 1.25;

/// Some of a run's inputs, from `first` to before `end`.
struct Move {
    std::size_t first, end;
    Place place;
};

std::vector<Move> movesOf(Game& game, const Run& run) {
    std::vector<Move> moves;
    game.restart();
    for (std::size_t index = 0; index < run.inputs.size(); ++index) {
        const Sight sight = game.play(run.inputs, run.inputs[index].frame);
        // A press on the ground, its lift and a second press in the air form one move; the next
        // press on the ground opens another.
        if (moves.empty() || (run.inputs[index].action != Action::Lift && !sight.isAirborne))
            moves.push_back({index, index, sight.place});
        moves.back().end = index + 1;
    }
    return moves;
}

/// Leaves the move out where there is no shift.
Inputs withMoveShifted(Inputs inputs, const Move& move, std::optional<int> shift) {
    if (!shift) {
        inputs.erase(inputs.begin() + move.first, inputs.begin() + move.end);
        return inputs;
    }
    for (std::size_t index = move.first; index < move.end; ++index)
        inputs[index].frame += *shift;
    // Shifted inputs may pass their neighbours, and the game is given them in order of frame.
    // Inputs that meet on one frame keep their order.
    std::stable_sort(inputs.begin(), inputs.end(), [](Input a, Input b) { return a.frame < b.frame; });
    return inputs;
}

} // namespace

std::vector<Window> measureWindows(Game& game, const Run& run) {
    const int widest = static_cast<int>(widestSeconds * game.frameRate());
    const int aftermath = static_cast<int>(aftermathSeconds * game.frameRate());
    const std::vector<Move> moves = movesOf(game, run);
    std::vector<Window> windows;
    game.restart();
    for (const Move& move : moves) {
        // No shift tried below reaches back further than `widest` - 1 frames, so the checkpoint
        // lies before every shifted input.
        game.play(run.inputs, run.inputs[move.first].frame - widest);
        const Game::Checkpoint before = game.save();
        const auto survives = [&](std::optional<int> shift) {
            const int lastFrame = run.inputs[move.end - 1].frame + aftermath;
            const Fate fate = game.play(withMoveShifted(run.inputs, move, shift), lastFrame).fate;
            game.restore(before);
            return fate == Fate::Running || fate == Fate::Won;
        };
        if (survives(std::nullopt))
            continue;
        // The unshifted frame counts as one, and each direction ends at its first death. Surviving
        // from 2 frames early to 3 late gives 6 frames, or 100 ms at 60 frames a second.
        int frames = 1;
        for (const int direction : {-1, 1})
            for (int shift = direction; frames < widest && survives(shift); shift += direction)
                ++frames;
        if (frames < widest)
            windows.push_back({move.place, run.inputs[move.first].action, 1.0 * frames / game.frameRate()});
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    return windows;
}

} // namespace scurrabel
