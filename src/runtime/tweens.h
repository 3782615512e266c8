#pragma once

#include "runtime/live_list.h"
#include "runtime/owner.h"
#include "runtime/program.h"

#include <functional>
#include <vector>

namespace scurrabel {

enum class Easing {
    Linear,
    OutExpo,
    OutSine,
    OutCubic,
    OutQuint,
    InQuart,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    OutElastic
};

/// The eased share of the way at share `t` of the time; 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

/// A member of the tween's target, and the value that it goes to.
struct TweenGoal {
    double* property;
    double value;
};

struct TweenOptions {
    enum class Unit { Frames, Seconds };

    double time = 0;
    double delay = 0;
    Easing easing = Easing::OutExpo;
    Unit unit = Unit::Frames;
    std::function<void()> onComplete;
};

/// Moves numbers to their goals as the native stage's frames pass. A tween ends silently with its target.
///
///     tweens().add(*panel, {{&panel->y, 0}}, {.time = 30, .easing = Easing::OutSine, .onComplete = ...});
class Tweens {
public:
    /// The way starts from wherever the property stands when the delay is over. The tween takes its properties away
    /// from older tweens whose time overlaps its own. Without time and delay it completes inside this call.
    void add(const Owner& target, const std::vector<TweenGoal>& goals, TweenOptions options);
    void remove(const Owner& target);
    void removeAll() { _tweens.clear(); }
    /// Pauses the tweens that exist now.
    void pauseAll() { setPaused(true); }
    void resumeAll() { setPaused(false); }
    bool isTweening(const Owner& target) const;

    /// One frame that took so many seconds.
    void advance(double seconds);

private:
    friend class Program;
    Tweens() = default;

    struct Tween;
    void setPaused(bool paused);
    void takeOver(const Tween& newer);
    void step(Tween& tween);

    LiveList<std::shared_ptr<Tween>> _tweens;
    long _frame = 0;
};

inline Tweens& tweens() {
    return Program::singleton<Tweens>();
}

} // namespace scurrabel
