/*
 * Runs a stage in design units on top of the native stage's frames. The first native frame only
 * settles whether there is a drawing context; later ones advance the stage and then the clock,
 * while started. Painting and touches come in from the native stage and are mapped through
 * `viewPort`, outwards for drawing and inwards for fingers.
 */
#include "display/glimmet.h"

#include "display/native_stage.h"
#include "display/text_field.h"
#include "runtime/runtime.h"

namespace scurrabel {

Glimmet::Glimmet(RootFactory makeRoot, NativeStage& nativeStage)
    : viewPort{0, 0, nativeStage.stageWidth, nativeStage.stageHeight}, _makeRoot(std::move(makeRoot)),
      _nativeStage(nativeStage), _stage(make<Stage>()) {
    // Both sizes start equal, giving a scale of 1; changing either one later changes the scale.
    _stage->stageWidth = viewPort.width;
    _stage->stageHeight = viewPort.height;
    nativeStage.glimmet = this;
    nativeStage.addEventListener(Event::ENTER_FRAME, *this,
                                 [this](const Event& e) { nativeFrame(e.dataAs<double>()); });
    nativeStage.addEventListener(Event::RESIZE, *this, [this] { _stage->dispatchEventWith(Event::RESIZE); });
}

Matrix Glimmet::stageToScreen() const {
    // With a view port 640 wide at x 10 and a stage 320 wide, a stage x of 100 lands at 100 * 2 +
    // 10 = 210.
    return {viewPort.width / _stage->stageWidth, 0, 0, viewPort.height / _stage->stageHeight, viewPort.x, viewPort.y};
}

void Glimmet::start() {
    _started = true;
    _rendering = true;
}

void Glimmet::stop(bool suspendRendering) {
    _started = false;
    _rendering = !suspendRendering;
}

void Glimmet::render() {
    _nativeStage.needsRender = true;
}

void Glimmet::contextCreated() {
    // The exchange empties the factory before calling it, so a regained context doesn't make a
    // second root. Index 0 puts the root beneath children that were added earlier.
    if (_makeRoot)
        _stage->addChildAt(std::exchange(_makeRoot, nullptr)(), 0);
    dispatchEventWith(CONTEXT_CREATED);
}

void Glimmet::nativeFrame(double seconds) {
    if (!std::exchange(_contextAnswered, true)) {
        if (runtime().host().graphics().available())
            contextCreated();
        else
            dispatchEventWith(CONTEXT_ERROR);
    } else if (_started) {
        _stage->advanceTime(seconds);
        _clock.advanceTime(seconds);
    }
}

void Glimmet::paint(Painter& painter, const Matrix& screenToOutput) {
    if (!_rendering)
        return;
    const Matrix toOutput = screenToOutput * stageToScreen();
    // Narrows the caller's clip, so nothing of a list larger than the view port shows outside it.
    painter.setClip(painter.clip().intersection(screenToOutput.apply(viewPort)));
    painter.pixelScale = toOutput.d;
    // The native stage has begun the frame with its own colour, so an equal one needs no fill.
    if (_stage->color != _nativeStage.color)
        painter.fill(viewPort, screenToOutput, _stage->color, 1);
    _stage->paint(painter, toOutput, 1);
}

void Glimmet::touch(int id, TouchPhase phase, Point onScreen) {
    // Only new fingers are refused. Moves and ends always go through, so a touch begun before
    // `stop` can still finish.
    if (phase == TouchPhase::Began) {
        if (!_started || (!multitouchEnabled && id != _lastFinger && _stage->holdsTouch(_lastFinger)))
            return;
        _lastFinger = id;
    }
    _stage->touch(id, phase, screenToStage(onScreen));
}

void Glimmet::showStatsAt(std::string_view place) {
    const auto stats = _stage->addChild(make<TextField>(
        _stage->stageWidth, 24, "",
        TextStyle{
            .fontSize = 16, .color = 0xFFFFFF, .hAlign = toAlign(place), .filters = {{.blur = 3, .strength = 8}}}));
    stats->touchable = false;
    stats->addEventListener(Event::ENTER_FRAME, *stats, [this, &field = *stats](const Event& frame) {
        // A frame of 0.02 seconds reads as 50.
        field.setText(concat("FPS ", roundHalfUp(1 / frame.dataAs<double>()), "  DRAWS ", _nativeStage.drawCalls()));
    });
}

} // namespace scurrabel
