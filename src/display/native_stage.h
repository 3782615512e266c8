#pragma once

#include "display/painter.h"
#include "display/stage.h"
#include "runtime/program.h"

#include <set>

namespace scurrabel {

class Glimmet;

/// The screen: it keeps the frame rate, and its own display list is drawn in front of the GPU list's and is offered
/// touches first. Its coordinates are screen pixels.
class NativeStage : public Stage {
public:
    /// A finger has lifted from the very object of the GPU list that it began on; the data is the `Point` on the
    /// screen.
    static constexpr std::string_view CLICK = "click";

    enum class ScaleMode {
        /// The stage has the screen's size.
        NoScale,
        /// The stage keeps its size and is stretched over the screen.
        ExactFit
    };
    enum class Align { TopLeft, Centre };
    enum class Quality { Low, High };

    /// Frames a second; at 0 none pass.
    double frameRate = 60;
    ScaleMode scaleMode = ScaleMode::NoScale;
    /// Where the stage lies on a screen that has changed its size. Hosts keep it at the top left.
    Align align = Align::TopLeft;
    /// A hint for the host, which draws with smoothing whatever it is.
    Quality quality = Quality::High;

    // What follows is for the host.

    /// One frame: tweens, then this stage's listeners (the GPU list among them), then the objects on it.
    void enterFrame(double seconds);
    /// The frames begun so far; a frame has begun before its tweens advance.
    long frame() const { return _frame; }
    /// Draws the screen into a rectangle of the host's output, which may be larger or smaller than the screen.
    void render(const Rect& output);
    int drawCalls() const { return _painter.drawCalls(); }
    /// Whether the picture has changed outside a frame since the last `render`.
    bool needsRender = false;

    Point screenSize() const { return _screenSize; }
    void resizeScreen(double width, double height);
    /// A move of a finger that is not down is the hovering of a pointer.
    void screenTouch(int id, TouchPhase phase, Point onScreen);
    void key(int keyCode, bool down);
    /// Lets go of every finger and key, as when the window loses the focus.
    void releaseInput();
    bool wantsHandCursor(Point onScreen);

    /// The GPU display list, once there is one.
    Ref<Glimmet> glimmet;

private:
    friend NativeStage& nativeStage();
    NativeStage();

    Matrix stageToScreen() const;
    /// What a touch there would begin on, in either list; or null.
    DisplayObject* objectAt(Point onScreen);
    void hover(DisplayObject* object);

    Painter _painter;
    Point _screenSize;
    std::set<int> _heldKeys;
    Ref<DisplayObject> _hovered;
    long _frame = 0;
};

NativeStage& nativeStage();

} // namespace scurrabel
