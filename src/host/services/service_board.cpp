/*
 * Builds a scaled board out of library symbols, text fields and buttons. The constructor fits the
 * board to the native stage once, and what is added afterwards is a child of the board, so it is
 * placed in design pixels and inherits that scale. Pictures and text get the scale a second time,
 * as drawing density or sharpness, to stay crisp when enlarged.
 */
#include "host/services/service_board.h"

#include "display/button.h"
#include "display/native_stage.h"
#include "display/symbol_sprite.h"
#include "framework/depositary/symbols.h"

namespace scurrabel {
namespace {

/// The least that any screen shows of the design area.
constexpr Point smallestView{1024, 768};
/// A window may show the screen larger than it is.
constexpr double oversampling = 1.5;

SymbolInstance symbol(std::string_view name) {
    return programSymbols().create(name).value();
}

} // namespace

ServiceBoard::ServiceBoard(std::string_view symbolName) {
    const Stage& screen = nativeStage();
    // The tighter side decides: a 1364 by 768 screen gives min(1.33, 1) = 1, and 2048 by 1536
    // gives 2.
    scaleX = scaleY = std::min(screen.stageWidth / smallestView.x, screen.stageHeight / smallestView.y);
    addChild(make<SymbolSprite>(symbol(symbolName), density()));
}

TextField& ServiceBoard::addText(const Rect& box, std::string text, double size, Color color, Align align) {
    const TextStyle style{.fontSize = size, .color = color, .hAlign = align, .autoScale = true};
    const auto field = addChild(make<TextField>(box.width, box.height, std::move(text), style));
    field->moveTo({box.x, box.y});
    // The field is laid out in design pixels but shown scaled, so its glyphs need the board's
    // scale.
    field->sharpness = scaleX;
    return *field;
}

void ServiceBoard::addMedal(Point corner, int frame, double scale) {
    SymbolInstance medal = symbol("AssetServiceMedal");
    medal.gotoFrame(frame);
    // The medal's own scale counts towards its density: on a board of scale 2, a medal at 0.5 is
    // drawn at 2 * 1.5 * 0.5 = 1.5.
    const auto picture = addChild(make<SymbolSprite>(std::move(medal), density() * scale));
    picture->moveTo(corner);
    picture->scaleX = picture->scaleY = scale;
}

Button& ServiceBoard::addButton(std::string_view symbolName, Point corner, std::function<void()> onPress) {
    const auto button = addChild(buttonOf(symbol(symbolName), density()));
    button->moveTo(corner);
    button->label().sharpness = scaleX;
    button->addEventListener(Event::TRIGGERED, *this, std::move(onPress));
    return *button;
}

// Depends on `scaleX`, so the constructor sets the scale before it draws the board's symbol.
double ServiceBoard::density() const {
    return scaleX * oversampling;
}

} // namespace scurrabel
