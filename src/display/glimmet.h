#pragma once

#include "display/animation_clock.h"
#include "display/stage.h"

namespace scurrabel {

class NativeStage;

/// The GPU display list: a stage in design coordinates, mapped onto the screen by a viewport. While it is started,
/// each frame of the native stage is a frame of its own.
class Glimmet : public EventDispatcher {
public:
    static constexpr std::string_view VERSION = "1.0";
    /// The drawing context exists; the first time, the root has been made and put on the stage just before.
    static constexpr std::string_view CONTEXT_CREATED = "contextCreated";
    static constexpr std::string_view CONTEXT_ERROR = "contextError";

    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    /// Asks for the context, which comes or fails on the next native frame.
    Glimmet(RootFactory makeRoot, NativeStage& nativeStage);

    Stage& stage() const { return *_stage; }
    NativeStage& nativeStage() const { return _nativeStage; }
    AnimationClock& animationClock() { return _clock; }
    /// Screen pixels to one unit of the stage.
    double contentScaleFactor() const { return viewPort.width / _stage->stageWidth; }
    Point screenToStage(Point onScreen) const { return stageToScreen().inverted().apply(onScreen); }
    Matrix stageToScreen() const;

    bool isStarted() const { return _started; }
    void start();
    /// Frames and new touches stop. The list is still drawn unless rendering is suspended.
    void stop(bool suspendRendering = false);
    /// Has the list drawn once without waiting for a frame; no time passes.
    void render();
    /// Shows frames a second and draw calls; `place` is "left", "center" or "right" along the top edge.
    void showStatsAt(std::string_view place);

    /// Where the stage lies on the screen, in screen pixels; it may reach beyond the screen.
    Rect viewPort;
    /// Without it, only one finger at a time is heard.
    bool multitouchEnabled = false;
    /// Hints for the host. All hosts take the mouse as a finger, check for errors and leave smooth edges to textures.
    bool simulateMultitouch = false;
    bool enableErrorChecking = false;
    int antiAliasing = 0;

    /// For the host, after it has lost and regained its context.
    void contextCreated();

private:
    friend class NativeStage;
    void nativeFrame(double seconds);
    void paint(Painter& painter, const Matrix& screenToOutput);
    void touch(int id, TouchPhase phase, Point onScreen);

    RootFactory _makeRoot;
    NativeStage& _nativeStage;
    std::shared_ptr<Stage> _stage;
    AnimationClock _clock;
    int _lastFinger = 0;
    bool _contextAnswered = false;
    bool _started = false;
    bool _rendering = true;
};

} // namespace scurrabel
