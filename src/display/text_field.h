#pragma once

#include "display/display_object.h"
#include "display/text_style.h"

namespace scurrabel {

struct PlacedTexture;

/// Text in a box, which is what the field measures as. It is rendered when it is first drawn after a change, at the
/// output's real resolution.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, TextStyle style = {});
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextStyle& style() const { return _style; }
    /// The style, to be changed at once: `field.editStyle().autoScale = true`.
    TextStyle& editStyle();

    Rect boundsThrough(const Matrix& matrix) const override { return matrix.apply(Rect{0, 0, _box.x, _box.y}); }
    void paint(Painter& painter, const Matrix& toOutput, double opacity) override;

    /// The scale at which the field is shown for good, if that is not 1; the text is rendered so much finer.
    double sharpness = 1;

private:
    void compose(double density);

    Point _box;
    std::string _text;
    TextStyle _style;
    std::vector<PlacedTexture> _pictures;
    Color _tint = 0xFFFFFF;
    /// The density of the pictures; 0 while they are out of date.
    double _density = 0;
};

} // namespace scurrabel
