/*
 * Moves a popup in and out with tweens, above a backdrop that fades on its own. `animateIn` either
 * slides the form up from the lower edge or lets it grow from its centre. `animateOut` works in
 * two steps: the backdrop fades, then the form leaves, and the end of that calls `dispodeForm`
 * with the closing value.
 */
#include "framework/forms/abstract_form.h"

#include "display/quad.h"
#include "framework/addons.h"
#include "framework/forms/form_manager.h"
#include "runtime/tweens.h"

namespace scurrabel {
namespace {

using Form = ZelkinGameFrameworkAbstractForm;

constexpr double openingFrames = 30;
// The backdrop ends at 20 + 30 = 50, after the form itself, which ends at 30.
constexpr double backdropDelay = 20;
constexpr double closingFrames = 15;
constexpr double closedScale = 0.5;

bool slidesFromBelow(const FormStructure& structure) {
    return structure.popup_tween == "bottom";
}

} // namespace

void Form::animateIn() {
    const Rect& design = addons().resolution;
    _spPopupBg = make<Quad>(design.width, design.height, _stcForm->popup_bg_color);
    _spPopupBg->alpha = 0;
    addChildAt(_spPopupBg, 0);
    // Position and pivot get the same point, so nothing shifts at scale 1, yet the form scales
    // about its centre. With a centre of (400, 300), that point stays put and the corner (0, 0)
    // lies at (200, 150) at scale 0.5.
    moveTo(getBounds(this).centre());
    pivotX = x;
    pivotY = y;

    // Only the lowest popup dims the screen.
    if (ZelkinGameFrameworkFormManager::instance().popupsAmount() <= 1)
        tweens().add(*_spPopupBg, {{&_spPopupBg->alpha, _stcForm->popup_bg_alpha}},
                     {.time = openingFrames, .delay = backdropDelay, .easing = Easing::OutSine});

    if (slidesFromBelow(*_stcForm)) {
        // Must follow the centring, which sets the resting place. In a design 600 high, a form
        // centred at 300 starts at 600 and rises to 300.
        const double restingY = std::exchange(y, design.height);
        tweens().add(*this, {{&y, restingY}}, {.time = openingFrames, .easing = Easing::OutQuint});
    } else {
        scaleX = scaleY = 0;
        tweens().add(*this, {{&scaleX, 1}, {&scaleY, 1}}, {.time = openingFrames, .easing = Easing::OutBack});
    }
}

void Form::animateOut(std::any value) {
    const auto leave = [this, value = std::move(value)] {
        const auto end = [this, value] { dispodeForm(value); };
        if (slidesFromBelow(*_stcForm))
            tweens().add(*this, {{&y, addons().resolution.height}},
                         {.time = closingFrames, .easing = Easing::InQuart, .onComplete = end});
        else
            tweens().add(*this, {{&alpha, 0}, {&scaleX, closedScale}, {&scaleY, closedScale}},
                         {.time = closingFrames, .easing = Easing::InOutBack, .onComplete = end});
    };
    // Ends an opening that is still under way, whose tweens would work against the closing ones.
    stopAnimations();
    // A backdrop that never became visible takes no time, so the form leaves without a wait.
    // Otherwise the closing takes 15 + 15 = 30.
    tweens().add(
        *_spPopupBg, {{&_spPopupBg->alpha, 0}},
        {.time = _spPopupBg->alpha == 0 ? 0 : closingFrames, .easing = Easing::InOutBack, .onComplete = leave});
}

void Form::stopAnimations() {
    tweens().remove(*this);
    // `dispodeForm` calls this for full-screen forms too, and they have no backdrop.
    if (_spPopupBg)
        tweens().remove(*_spPopupBg);
}

} // namespace scurrabel
