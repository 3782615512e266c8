/*
 * Plays a slide show as a chain of callbacks: prepare() collects the pictures into steps, start()
 * slides a step in, a delay holds it, stop() fades it out and calls start() for the next. The last
 * picture of a step carries the chain on. Past the final step the form acts on "next_btn", which
 * each form answers with its own destination.
 */
#include "game/forms/slides_forms.h"

#include "framework/framework.h"
#include "game/games/game_engine.h"
#include "runtime/runtime.h"
#include "runtime/tweens.h"

#include <cmath>

namespace scurrabel {
namespace {

constexpr double slideDistance = 500;

/// The way in or out of the picture at that place in its step; the last one's end leads on.
TweenOptions turnOf(std::size_t index, std::size_t count, const std::function<void()>& afterLast) {
    // Pictures start 30 frames apart and take 60 each, so three of them end at frames 60, 90 and
    // 120. Only the last gets the callback, so that a step leads on once.
    return {.time = tweenFrames(60),
            .delay = tweenFrames(30 * static_cast<int>(index)),
            .easing = Easing::OutCubic,
            .onComplete = index + 1 == count ? afterLast : nullptr};
}

} // namespace

void GameIntroSlidesForm::ini() {
    prepare({{"i1", "i2", "i3"}, {"i4", "i5"}});
}

void GameIntroSlidesForm::prepare(std::initializer_list<std::initializer_list<std::string_view>> pictureNames) {
    for (const auto& names : pictureNames) {
        steps.emplace_back();
        for (const std::string_view pictureName : names) {
            if (const auto picture = getFormImageByName(pictureName)) {
                picture->alpha = 0;
                steps.back().push_back(picture);
            }
        }
        // An empty step would start no tween, so no callback would come and the show would stop
        // there.
        if (steps.back().empty())
            steps.pop_back();
    }
    framework().delay(*this, GameEngine::getNewFrames(30), [this] { start(0); });
}

void GameIntroSlidesForm::start(std::size_t step) {
    // Also reached at once when no picture was found, so the form still leads on.
    if (step >= steps.size()) {
        formAction("next_btn");
        return;
    }
    const auto hold = [this, step] {
        framework().delay(*this, GameEngine::getNewFrames(delay_show), [this, step] { stop(step); });
    };
    for (std::size_t index = 0; index < steps[step].size(); ++index) {
        Image& picture = *steps[step][index];
        // The resting place, without its fraction, is noted before the picture jumps 500 to a
        // random side.
        const double place = std::trunc(picture.x);
        picture.x += runtime().random() < 0.5 ? slideDistance : -slideDistance;
        tweens().add(picture, {{&picture.x, place}, {&picture.alpha, 1}}, turnOf(index, steps[step].size(), hold));
    }
}

void GameIntroSlidesForm::stop(std::size_t step) {
    // Guards the index, since clear() empties the steps.
    if (step >= steps.size())
        return;
    for (std::size_t index = 0; index < steps[step].size(); ++index) {
        Image& picture = *steps[step][index];
        tweens().add(picture, {{&picture.alpha, 0}},
                     turnOf(index, steps[step].size(), [this, step] { start(step + 1); }));
    }
}

void GameIntroSlidesForm::clear() {
    // The pictures have been disposed with the form's other items, and their tweens have ended with them.
    steps.clear();
}

void GameIntroSlidesForm::formAction(const std::string& buttonName) {
    if (buttonName == "next_btn")
        framework().goToForm("select_type");
    else if (buttonName == "back_btn")
        framework().goToForm("main_menu");
}

void GameOutroSliderForm::ini() {
    delay_show = 340;
    prepare({{"i1"}});
}

void GameOutroSliderForm::formAction(const std::string& buttonName) {
    if (buttonName == "next_btn")
        framework().goToForm("main_menu");
}

} // namespace scurrabel
