#pragma once

#include "display/sprite.h"
#include "runtime/symbols/symbol_instance.h"

namespace scurrabel {

class Button;

/// A button of a button symbol's two states. `density` is the output's pixels to one unit of the symbol.
std::shared_ptr<Button> buttonOf(SymbolInstance instance, double density);

/// Shows a vector symbol. Each of its instances is a child of the same name that can be moved or listened to: a
/// `SymbolSprite` for a clip, a `Button` for a button and a `TextField` for a text field.
class SymbolSprite : public Sprite {
public:
    /// `density` is the output's pixels to one unit of the symbol. The sprite stands at the origin.
    explicit SymbolSprite(SymbolInstance symbol, double density = 1);

    const SymbolInstance& symbol() const { return _symbol; }
    /// Counted from 0. The children are disposed and made anew.
    void gotoFrame(int frame);

    /// It measures as its symbol, wherever the children are moved.
    Rect boundsThrough(const Matrix& matrix) const override { return matrix.apply(_bounds); }
    void paint(Painter& painter, const Matrix& toOutput, double opacity) override;

private:
    void build();
    void addShapes(const SymbolInstance& shapes);
    void addInstance(const SymbolInstance& instance);

    SymbolInstance _symbol;
    double _density;
    Rect _bounds;
};

} // namespace scurrabel
