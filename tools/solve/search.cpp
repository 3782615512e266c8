#include "solve/search.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace scurrabel {
namespace {

constexpr double runningSpeed = 5;

/// What a run gains or loses by each thing.
struct Weights {
    double fruit, press, modeUse, spareLife, pursuerAtHeels;
};

constexpr Weights forFruit{1, 0.1, 2, 3, 60};
constexpr Weights forEase{0, 1, 6, 1, 30};
/// The pursuer counts for nothing beyond the first gap, and in full at the second.
constexpr double safeGap = 480, deadlyGap = 290;

/// When every run has failed, the search goes back so many stages and tries again with a wider beam.
struct Retry {
    int stages;
    int widening;
};

constexpr Retry retries[] = {{16, 2}, {48, 4}, {160, 4}, {480, 3}};
/// A retry keeps its width for so many stages beyond the failure.
constexpr int retryOvershoot = 12;
constexpr int stagesPerMilestone = 16;
constexpr std::size_t milestonesKept = 40;

/// The buttons are tried on fewer frames than the finger: they would multiply the runs, and need no fine timing.
constexpr int turnsPerButtonTurn = 3;
/// Seconds from the key to the dash.
constexpr double strikeWindUp = 0.25;

/// The inputs of a run, from the newest back. Runs share what they have in common.
struct Trail {
    Input input;
    std::shared_ptr<const Trail> earlier;
};

struct Node {
    Sight sight;
    Game::Checkpoint checkpoint;
    std::shared_ptr<const Trail> trail;
    /// What its inputs have lost it.
    double cost = 0;
    double score = 0;
    bool isFingerDown = false;
    std::optional<Input> lastButton;
};

/// What a run has in hand. Runs that differ in this are compared only loosely, as its worth shows much later.
using Means = std::array<int, 6>;
/// Of the runs that agree in this at one stage, only the best goes on.
using Situation = std::pair<Means, std::array<int, 7>>;
/// The runs that have come equally far.
using Stage = std::map<Situation, Node>;
using Frontier = std::map<int, Stage>;

int band(double value, double size) {
    return static_cast<int>(std::floor(value / size));
}

Run runOf(const Node& node) {
    Run run{.end = node.sight};
    for (const Trail* trail = node.trail.get(); trail; trail = trail->earlier.get())
        run.inputs.push_back(trail->input);
    std::reverse(run.inputs.begin(), run.inputs.end());
    return run;
}

/// Takes the best run of each height before the second best of any, so that no route dies out for a few fruits.
void keepVaried(std::vector<const Node*>& bestFirst, std::size_t count) {
    std::map<std::array<int, 3>, int> taken;
    std::multimap<int, const Node*> byRound;
    for (const Node* node : bestFirst) {
        const Sight& sight = node->sight;
        byRound.emplace(taken[{band(sight.place.point.y + 30, 120), sight.isAirborne, sight.isGliding}]++, node);
    }
    bestFirst.clear();
    for (auto next = byRound.begin(); next != byRound.end() && bestFirst.size() < count; ++next)
        bestFirst.push_back(next->second);
}

/// The means with the best run get the whole width, the next half of it, the next a third, and so on.
std::vector<const Node*> chooseBeam(const Stage& stage, int width) {
    std::vector<std::vector<const Node*>> kinds;
    const Means* means = nullptr;
    for (const auto& [situation, node] : stage) {
        if (!means || *means != situation.first)
            kinds.emplace_back();
        means = &situation.first;
        kinds.back().push_back(&node);
    }
    const auto isBetter = [](const Node* a, const Node* b) { return a->score > b->score; };
    for (auto& kind : kinds)
        std::stable_sort(kind.begin(), kind.end(), isBetter);
    std::stable_sort(kinds.begin(), kinds.end(), [&](const auto& a, const auto& b) { return isBetter(a[0], b[0]); });

    std::vector<const Node*> beam;
    for (std::size_t rank = 0; rank < kinds.size(); ++rank) {
        keepVaried(kinds[rank], width / (rank + 1));
        beam.insert(beam.end(), kinds[rank].begin(), kinds[rank].end());
    }
    return beam;
}

/// A beam search. Its stages are distances and not times, so that a run that has struck is compared with those that
/// came to the same place on foot.
class Search {
public:
    Search(Game& game, const SearchOptions& options)
        : _game(game), _options(options), _weights(options.wantsFruit ? forFruit : forEase),
          _turnFrames(std::max(1, options.every * game.frameRate() / 60)) {}

    Run run() {
        _game.restart();
        _game.run(_options.shift * _game.frameRate() / 60);
        offer({.sight = _game.look()}, 0);
        while (true) {
            while (!_frontier.empty())
                advance();
            if (_winner || !goBack())
                return runOf(_winner ? *_winner : _furthestLoser);
        }
    }

private:
    void advance() {
        const int index = _frontier.begin()->first;
        if (index > _failedStage + retryOvershoot)
            _retriesUsed = 0;
        const int widening = _retriesUsed > 0 ? retries[_retriesUsed - 1].widening : 1;
        if (_milestones.empty() || index >= _milestones.back().begin()->first + stagesPerMilestone * widening)
            _milestones.push_back(_frontier);
        if (_milestones.size() > milestonesKept)
            _milestones.pop_front();

        const Stage stage = std::move(_frontier.extract(index).mapped());
        _lastStage = index;
        for (const Node* node : chooseBeam(stage, _options.width * widening))
            for (const std::optional<Action> action : choicesOf(*node))
                offer(follow(*node, action), index + 1);
    }

    bool goBack() {
        if (_milestones.empty() || _retriesUsed == std::size(retries))
            return false;
        _failedStage = std::max(_failedStage, _lastStage);
        const int target = _failedStage - retries[_retriesUsed++].stages;
        while (_milestones.size() > 1 && _milestones.back().begin()->first > target)
            _milestones.pop_back();
        _frontier = _milestones.back();
        return true;
    }

    double secondsSinceButton(const Node& node) const {
        return node.lastButton ? 1.0 * (node.sight.frame - node.lastButton->frame) / _game.frameRate() : 0;
    }

    bool isStriking(const Node& node) const {
        return node.sight.mode == ModeId::Strike || (node.lastButton && node.lastButton->action == Action::Strike &&
                                                     secondsSinceButton(node) < strikeWindUp);
    }

    /// The finger stays down only to hold the parachute open: a second press does all that a long one does.
    std::vector<std::optional<Action>> choicesOf(const Node& node) const {
        if (node.isFingerDown && !node.sight.isGliding)
            return {Action::Lift};
        if (isStriking(node))
            return {std::nullopt};
        std::vector<std::optional<Action>> choices{std::nullopt, node.isFingerDown ? Action::Lift : Action::Press};
        if (node.isFingerDown)
            return choices;
        if (node.sight.canDrop)
            choices.emplace_back(Action::Drop);
        if (node.sight.frame / _turnFrames % turnsPerButtonTurn == 0)
            for (unsigned bit = 1; const Action button : {Action::Strike, Action::Boar, Action::Fly})
                if (node.sight.ready & std::exchange(bit, bit * 2))
                    choices.emplace_back(button);
        return choices;
    }

    Node follow(Node node, std::optional<Action> action) {
        _game.restore(node.checkpoint);
        if (action) {
            const Input input{node.sight.frame, *action};
            const bool isButton = action == Action::Strike || action == Action::Boar || action == Action::Fly;
            _game.act(*action);
            node.trail = std::make_shared<Trail>(Trail{input, node.trail});
            node.isFingerDown = action == Action::Press;
            node.cost += isButton ? _weights.modeUse : (action == Action::Lift ? 0 : _weights.press);
            if (isButton)
                node.lastButton = input;
        }
        _game.run(_turnFrames);
        node.sight = _game.look();
        return node;
    }

    double scoreOf(const Node& node) const {
        const Sight& sight = node.sight;
        const double threat = std::max(0.0, (safeGap - sight.pursuerGap) / (safeGap - deadlyGap));
        const int spareLives = sight.clones + (sight.mode == ModeId::Trolley);
        // Between equals, height and a mode that has just begun leave more to choose from.
        const double tieBreak = -sight.place.point.y * 1e-5 - secondsSinceButton(node) * 1e-4;
        return sight.fruit * _weights.fruit + spareLives * _weights.spareLife - node.cost -
               threat * threat * _weights.pursuerAtHeels + tieBreak;
    }

    Situation situationOf(const Node& node) const {
        const Sight& sight = node.sight;
        const bool isTimed = sight.mode == ModeId::Borov || sight.mode == ModeId::Fly;
        return {{static_cast<int>(isStriking(node) ? ModeId::Strike : sight.mode), static_cast<int>(sight.ready),
                 band(sight.pursuerGap, 80), sight.clones > 0, sight.hasMagnet,
                 isTimed ? band(secondsSinceButton(node), 2) : 0},
                {band(sight.place.point.y, 12), sight.isAirborne + 2 * sight.isRising, sight.isGliding, sight.isOnRope,
                 band(sight.arcSpeed, 1), sight.isGliding ? 0 : band(sight.arcTime, 2), node.isFingerDown}};
    }

    /// Takes the run that the game is in.
    void offer(Node node, int earliestStage) {
        Sight& sight = node.sight;
        node.score = scoreOf(node);
        if (sight.fate == Fate::Running && _options.stepsToWin > 0 && sight.steps >= _options.stepsToWin &&
            sight.fruit >= _options.fruitToWin)
            sight.fate = Fate::Won;

        if (sight.fate == Fate::Won) {
            if (!_winner || std::pair(sight.fruit * _weights.fruit, node.score) >
                                std::pair(_winner->sight.fruit * _weights.fruit, _winner->score))
                _winner = std::move(node);
        } else if (sight.fate != Fate::Running) {
            if (sight.progress > _furthestLoser.sight.progress)
                _furthestLoser = std::move(node);
        } else if (!_winner || _options.stepsToWin == 0) {
            Stage& stage = _frontier[std::max(earliestStage, band(sight.progress, runningSpeed * _options.every))];
            const auto [rival, isNew] = stage.try_emplace(situationOf(node));
            if (isNew || node.score > rival->second.score) {
                node.checkpoint = _game.save();
                rival->second = std::move(node);
            }
        }
    }

    Game& _game;
    const SearchOptions& _options;
    const Weights& _weights;
    const int _turnFrames;

    Frontier _frontier;
    /// Earlier frontiers to go back to, oldest first.
    std::deque<Frontier> _milestones;
    int _lastStage = 0;
    int _failedStage = 0;
    std::size_t _retriesUsed = 0;
    std::optional<Node> _winner;
    Node _furthestLoser;
};

} // namespace

Run search(Game& game, const SearchOptions& options) {
    return Search(game, options).run();
}

} // namespace scurrabel
