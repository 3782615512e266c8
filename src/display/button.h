#pragma once

#include "display/image.h"
#include "display/sprite.h"
#include "display/text_field.h"

namespace scurrabel {

struct TouchEvent;

/// A picture with a label. When a press is released over it, it announces `Event::TRIGGERED`, which bubbles.
/// It measures as its up state, also while it is pressed.
class Button : public Sprite {
public:
    /// Without a down state the button shrinks to 0.9 while pressed. Throws `std::invalid_argument` without an up
    /// state.
    explicit Button(const TexturePtr& upState, std::string text = {}, const TexturePtr& downState = nullptr);

    void setStates(const TexturePtr& upState, const TexturePtr& downState = nullptr);
    /// It lies over the whole picture, and shrinks its text to fit.
    TextField& label() const { return *_label; }
    const std::string& text() const { return _label->text(); }
    void setText(std::string text) { _label->setText(std::move(text)); }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isDown() const { return _down; }

    Rect boundsThrough(const Matrix& matrix) const override;
    /// The button itself, never its picture or its label.
    DisplayObject* hitTest(Point local, bool forTouch = false) override;
    void paint(Painter& painter, const Matrix& toOutput, double opacity) override;

    double scaleWhenDown;
    double alphaWhenDisabled = 0.5;

private:
    void onTouch(const TouchEvent& event);
    bool withinReach(Point location) const;
    void setDown(bool down);

    TexturePtr _upState;
    TexturePtr _downState;
    std::shared_ptr<Image> _picture;
    std::shared_ptr<TextField> _label;
    bool _enabled = true;
    bool _down = false;
};

} // namespace scurrabel
