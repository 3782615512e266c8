/*
 * Runs one form from its opening to its disposal. `open` finds the layout, builds the items, joins
 * the form layer and announces the form; from then on a press goes through `runAction` to the
 * listeners and then to `formAction`. `close` leads to `dispodeForm`, directly for a full-screen
 * form and by way of the closing animation for a popup. `_state` only moves forward, and the other
 * methods consult it because listeners and hooks may close the form in the middle of a call.
 */
#include "framework/forms/abstract_form.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "display/quad.h"
#include "framework/depositary/depositary_manager.h"
#include "framework/framework.h"
#include "framework/media/music.h"
#include "framework/media/sound.h"

namespace scurrabel {
namespace {

using Form = ZelkinGameFrameworkAbstractForm;
using Events = ZelkinGameFrameworkEvent;

constexpr double musicFadeStep = 10;

template <class Item>
void destroyAll(std::vector<std::shared_ptr<Item>>& items) {
    // The list is emptied before its items go, so code that runs during a removal finds no
    // half-destroyed entries.
    for (const auto& item : std::exchange(items, {}))
        item->removeFromParent(true);
}

template <class Wrapper>
void disposeAll(std::vector<std::shared_ptr<Wrapper>>& wrappers) {
    for (const auto& wrapper : std::exchange(wrappers, {}))
        wrapper->dispose();
}

} // namespace

void Form::open(Sprite& formLayer, std::shared_ptr<const FormStructure> structure, FormParams params) {
    _stcForm = std::move(structure);
    _arrParams = std::move(params);
    findTemplate();
    // An entry without music leaves the current music alone.
    if (!_stcForm->music.empty())
        framework().music().play(framework().depositary().getMedia({}, _stcForm->music), -1, 0, 1, musicFadeStep);
    buildItems();
    // Needs the finished items, because the animation centres the form on their bounds.
    if (_stcForm->popup)
        animateIn();
    formLayer.addChild(share(*this));
    for (const auto& movie : _arrMovie)
        framework().glimmet()->animationClock().add(*movie);

    framework().dispatchEventWith(Events::FORM_OPEN, false, FormOpen{_stcForm});
    dispatchEventWith(Events::FORM_OPEN);
    formOpened();
    if (_state == State::Disposed)
        return;

    // Added after this form's own announcement above, so a form never closes itself by opening.
    // The next full-screen form to open closes this one; a popup leaves it in place.
    framework().addEventListener(Events::FORM_OPEN, _whileOpen, [this](const Event& event) {
        if (!event.dataAs<FormOpen>().structure->popup)
            dispodeForm({});
    });
    if (!framework().isDeviceRuntime())
        nativeStage().addEventListener(NativeStage::CLICK, _whileOpen,
                                       [this](const Event& event) { onNativeClick(event.dataAs<Point>()); });
    formSetUp();
}

void Form::findTemplate() {
    constexpr std::string_view error = "Error ZelkinGameFrameworkAbstractForm: ";
    // Without a child named "form" the whole object stays the template. With one, the child is
    // copied before the assignment, as it may lie inside the value that is replaced.
    _doVirtualTemplate = framework().depositary().getVirtualDisplayObjectByName(_stcForm->asset);
    if (!_doVirtualTemplate)
        framework().log(concat(error, "Virtual Display Object '", _stcForm->mainClass, "' is not exist"));
    else if (const VirtualDisplayObject* form = _doVirtualTemplate->getChildrenByName("form"))
        _doVirtualTemplate = VirtualDisplayObject(*form);
    else
        framework().log(concat(error, "In virtual class '", _stcForm->mainClass, "' movie 'form' is not exist"));
}

void Form::listenToPresses(Button& button, const FormItem& item) {
    // The sound plays on every platform, but the action runs from here only on a device. In a
    // browser `onNativeClick` runs it, so one press never acts twice.
    button.addEventListener(Event::TRIGGERED, *this, [this, &button, sound = item.sound] {
        if (_state != State::Open)
            return;
        if (!sound.empty())
            framework().sound().play(framework().depositary().getMedia({}, sound));
        if (framework().isDeviceRuntime())
            runAction(button.name);
    });
}

void Form::onNativeClick(Point onScreen) {
    if (!activated || _state != State::Open)
        return;
    const Point point = framework().glimmet()->screenToStage(onScreen);
    // Where buttons overlap, the first visible one in item order wins.
    const auto pressed = std::find_if(_arrButtons.begin(), _arrButtons.end(), [&](const auto& button) {
        return button->visible && button->getBounds(nullptr).contains(point);
    });
    if (pressed != _arrButtons.end())
        runAction((*pressed)->name);
}

void Form::runAction(const std::string& buttonName) {
    // The action may close the form, and its buttons with it.
    const auto hold = share(*this);
    const FormAction action{buttonName};
    dispatchEventWith(Events::FORM_ACTION, false, action);
    // A listener may have disposed of the form, and then the hook is skipped. A popup that is
    // still animating out gets it.
    if (_state != State::Disposed)
        formAction(action.value);
}

void Form::close(std::any value) {
    if (_state == State::Disposed)
        return;
    // From here on presses are ignored. A second call during a popup's closing starts that
    // animation over with the new value.
    _state = State::Closing;
    if (_stcForm->popup)
        animateOut(std::move(value));
    else
        dispodeForm(std::move(value));
}

void Form::dispodeForm(std::any value) {
    // A handler that closes the form again during the disposal ends here, so the steps below run
    // once.
    if (std::exchange(_state, State::Disposed) == State::Disposed)
        return;
    // The manager drops its pointer while `FORM_CLOSE` is sent, and this one keeps the form alive
    // to the last line.
    const auto hold = share(*this);
    _whileOpen.retire();
    stopAnimations();

    destroyAll(_arrButtons);
    destroyAll(_arrSprites);
    destroyAll(_arrMovie);
    destroyAll(_arrTextFields);
    _doVirtualTemplate.reset();
    _spFormAbove->removeFromParent(true);
    _spFormBelow->removeFromParent(true);
    if (_spPopupBg)
        _spPopupBg->removeFromParent(true);
    removeFromParent();
    disposeAll(_arrMultiButtons);
    disposeAll(_arrMultiTextFields);

    // The state must already be Disposed, since that is how the manager's listener picks the forms
    // to drop.
    framework().dispatchEventWith(Events::FORM_CLOSE, false, FormClose{_stcForm->name, _stcForm, std::move(value)});
    dispatchEventWith(Events::FORM_CLOSE);
    formClosed();
    _spGameContainer->removeFromParent(true);
    dispose();
}

} // namespace scurrabel
