/*
 * Eases numbers from where they stand to their goals and runs a completion callback at the end.
 * add() builds a tween, takes contested properties from older ones, lists it and steps it once.
 * From then on advance() moves the clock of each unpaused tween and hands it to step(), which
 * writes the properties. The clock starts at minus the delay, so zero marks the moment when the
 * movement begins.
 */
#include "runtime/tweens.h"

#include <cmath>
#include <numbers>

namespace scurrabel {

double ease(Easing easing, double t) {
    constexpr double pi = std::numbers::pi;
    // This much back-swing overshoots by a tenth of the way.
    constexpr double swing = 1.70158;
    constexpr double elasticPeriod = 0.3;
    // Dips below zero while x is under s / (s + 1), about 0.63 for a swing of 1.70158, and reaches
    // exactly 1 at x = 1.
    const auto back = [](double x, double s) { return x * x * ((s + 1) * x - s); };
    // The ends are answered exactly, since curves such as OutElastic only come close to 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (easing) {
    case Easing::Linear: break;
    // The divisor, 1023/1024, stretches the curve so that it arrives at 1 instead of just below
    // it.
    case Easing::OutExpo: return (1 - std::exp2(-10 * t)) / (1 - std::exp2(-10));
    case Easing::OutSine: return std::sin(t * pi / 2);
    case Easing::OutCubic: return 1 - std::pow(1 - t, 3);
    case Easing::OutQuint: return 1 - std::pow(1 - t, 5);
    case Easing::InQuart: return std::pow(t, 4);
    case Easing::InOutQuint: return t < 0.5 ? std::pow(2 * t, 5) / 2 : 1 - std::pow(2 - 2 * t, 5) / 2;
    case Easing::InBack: return back(t, swing);
    case Easing::OutBack: return 1 - back(1 - t, swing);
    case Easing::InOutBack: return t < 0.5 ? back(2 * t, swing * 1.525) / 2 : 1 - back(2 - 2 * t, swing * 1.525) / 2;
    case Easing::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / elasticPeriod);
    }
    return t;
}

struct Tweens::Tween {
    struct Track {
        TweenGoal goal;
        double from = 0;
    };

    OwnerRef target;
    std::vector<Track> tracks;
    TweenOptions options;
    long addedInFrame = 0;
    /// Negative while the delay runs.
    double elapsed = 0;
    bool started = false;
    bool paused = false;

    // Compares the spans that both tweens still have ahead, counted from now. With 20 of 30 frames
    // left, an older tween doesn't overlap one that starts in 25. Frames and seconds can't be
    // compared, so mixed units count as overlapping.
    bool overlaps(const Tween& other) const {
        return options.unit != other.options.unit ||
               (-elapsed < other.options.time - other.elapsed && -other.elapsed < options.time - elapsed);
    }
};

void Tweens::add(const Owner& target, const std::vector<TweenGoal>& goals, TweenOptions options) {
    const auto tween = std::make_shared<Tween>();
    tween->target = &target;
    for (const TweenGoal& goal : goals)
        tween->tracks.push_back({goal});
    tween->elapsed = -options.delay;
    tween->options = std::move(options);
    tween->addedInFrame = _frame;
    // This comes before the tween is listed, or it would find its own tracks and strip them.
    takeOver(*tween);
    _tweens.add(tween);
    step(*tween);
}

void Tweens::takeOver(const Tween& newer) {
    const auto taken = [&](const Tween::Track& track) {
        return std::any_of(newer.tracks.begin(), newer.tracks.end(),
                           [&](const Tween::Track& own) { return own.goal.property == track.goal.property; });
    };
    for (const auto& older : _tweens.walk())
        if (older->overlaps(newer) && std::erase_if(older->tracks, taken) > 0 && older->tracks.empty())
            _tweens.remove(*older);
}

void Tweens::remove(const Owner& target) {
    for (const auto& tween : _tweens.walk())
        if (tween->target.get() == &target)
            _tweens.remove(*tween);
}

bool Tweens::isTweening(const Owner& target) const {
    return _tweens.findIf([&](const Tween& tween) { return tween.target.get() == &target; }) != nullptr;
}

void Tweens::setPaused(bool paused) {
    for (const auto& tween : _tweens.walk())
        tween->paused = paused;
}

void Tweens::advance(double seconds) {
    ++_frame;
    for (const auto& tween : _tweens.walk()) {
        // A tween added by a callback during this frame has already had its first step in add().
        if (tween->paused || tween->addedInFrame == _frame)
            continue;
        tween->elapsed += tween->options.unit == TweenOptions::Unit::Frames ? 1 : seconds;
        step(*tween);
    }
}

void Tweens::step(Tween& tween) {
    if (!tween.target) {
        _tweens.remove(tween);
        return;
    }
    if (tween.elapsed < 0)
        return;
    if (!std::exchange(tween.started, true))
        for (Tween::Track& track : tween.tracks)
            track.from = *track.goal.property;

    // A tween without time is done at once, which also keeps the division below from dividing by
    // zero.
    const bool done = tween.elapsed >= tween.options.time;
    const double share = done ? 1 : ease(tween.options.easing, tween.elapsed / tween.options.time);
    for (const Tween::Track& track : tween.tracks)
        *track.goal.property = done ? track.goal.value : track.from + (track.goal.value - track.from) * share;
    if (!done)
        return;
    // The tween leaves the list before its callback runs, so the callback can start a follow-up on
    // the same property.
    _tweens.remove(tween);
    if (tween.options.onComplete)
        tween.target.run(tween.options.onComplete);
}

} // namespace scurrabel
