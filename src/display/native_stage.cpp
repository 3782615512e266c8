/*
 * Drives frames, drawing and input for two display lists, this stage and the Glimmet list beneath
 * it. Drawing goes from the bottom up, while hit tests ask this stage first and fall through to
 * Glimmet. Screen positions are mapped into each list's own coordinates, and a finger stays with
 * the list that took it when it began.
 */
#include "display/native_stage.h"

#include "display/glimmet.h"
#include "runtime/runtime.h"
#include "runtime/tweens.h"

namespace scurrabel {

NativeStage& nativeStage() {
    // Like every display object the stage is shared, so the singleton is its holder.
    struct Holder {
        std::shared_ptr<NativeStage> stage{new NativeStage};
    };
    return *Program::singleton<Holder>().stage;
}

NativeStage::NativeStage() : _painter(runtime().host().graphics()) {
    resizeScreen(runtime().device().screenWidth, runtime().device().screenHeight);
}

void NativeStage::enterFrame(double seconds) {
    ++_frame;
    // Tweens go first, so their new values are in place when the stage advances.
    tweens().advance(seconds);
    advanceTime(seconds);
}

Matrix NativeStage::stageToScreen() const {
    return Matrix::scaling(_screenSize.x / stageWidth, _screenSize.y / stageHeight);
}

void NativeStage::render(const Rect& output) {
    // Cleared before painting, so a request made during it stays set.
    needsRender = false;
    const Matrix screenToOutput{output.width / _screenSize.x, 0, 0, output.height / _screenSize.y, output.x, output.y};
    _painter.beginFrame(color);
    _painter.setClip(output);
    if (glimmet)
        glimmet->paint(_painter, screenToOutput);
    // Glimmet has narrowed the clip to its view port, so this stage needs the whole output back.
    _painter.setClip(output);
    const Matrix toOutput = screenToOutput * stageToScreen();
    _painter.pixelScale = toOutput.d;
    paint(_painter, toOutput, 1);
    _painter.endFrame();
}

void NativeStage::resizeScreen(double width, double height) {
    _screenSize = {width, height};
    // Here the stage keeps its size and `stageToScreen` stretches it instead, so there is no
    // resize to announce.
    if (scaleMode == ScaleMode::ExactFit)
        return;
    stageWidth = width;
    stageHeight = height;
    dispatchEventWith(Event::RESIZE);
}

void NativeStage::screenTouch(int id, TouchPhase phase, Point onScreen) {
    const Point local = stageToScreen().inverted().apply(onScreen);
    // A new finger is taken if it hits something here. Later phases ask who holds the finger, not
    // what lies under it, so a drag doesn't change lists halfway.
    if (phase == TouchPhase::Began ? hitTest(local, true) != nullptr : holdsTouch(id)) {
        touch(id, phase, local);
        return;
    }
    if (!glimmet)
        return;
    Stage& stage = glimmet->stage();
    const DisplayObject* pressed = stage.touchTarget(id);
    // Empty space counts as the stage itself, so pressing and lifting there is a click too. An
    // object of this stage covering the spot prevents it.
    const auto liftsWhereItBegan = [&] {
        const DisplayObject* beneath = objectAt(onScreen);
        return pressed == (beneath ? beneath : &stage);
    };
    // Both answers are needed before the touch is passed on, because its listeners may move or
    // remove objects.
    const bool clicked = phase == TouchPhase::Ended && liftsWhereItBegan();
    const bool hovers = phase == TouchPhase::Moved && !pressed;
    glimmet->touch(id, phase, onScreen);
    if (clicked)
        dispatchEventWith(CLICK, false, onScreen);
    else if (hovers)
        hover(objectAt(onScreen));
}

DisplayObject* NativeStage::objectAt(Point onScreen) {
    DisplayObject* hit = hitTest(stageToScreen().inverted().apply(onScreen), true);
    return hit || !glimmet ? hit : glimmet->stage().hitTest(glimmet->screenToStage(onScreen), true);
}

void NativeStage::hover(DisplayObject* object) {
    // `_hovered` already names the new object while `HOVER_OUT` runs, and is tested again
    // afterwards because a listener may have changed it.
    const Ref<DisplayObject> left = std::exchange(_hovered, object);
    if (left.get() == object)
        return;
    if (left)
        left->dispatchEventWith(TouchEvent::HOVER_OUT);
    if (_hovered)
        _hovered->dispatchEventWith(TouchEvent::HOVER);
}

void NativeStage::key(int keyCode, bool down) {
    if (down)
        _heldKeys.insert(keyCode);
    else
        _heldKeys.erase(keyCode);
    // Releases pass even while Glimmet is stopped, so a key held at that moment doesn't seem stuck
    // to its listeners.
    if (!glimmet || (down && !glimmet->isStarted()))
        return;
    KeyboardEvent event(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, keyCode);
    broadcast(glimmet->stage(), event);
}

void NativeStage::releaseInput() {
    hover(nullptr);
    cancelTouches();
    if (glimmet)
        glimmet->stage().cancelTouches();
    // `key` erases the code it is given, which ends the loop. Taking the first one afresh each
    // time also allows listeners to alter the set.
    while (!_heldKeys.empty())
        key(*_heldKeys.begin(), false);
}

bool NativeStage::wantsHandCursor(Point onScreen) {
    const DisplayObject* hit = objectAt(onScreen);
    // The flag on a container covers its children as well.
    while (hit && !hit->useHandCursor)
        hit = hit->parent();
    return hit != nullptr;
}

} // namespace scurrabel
