#pragma once

#include "display/sprite.h"
#include "display/text_style.h"

namespace scurrabel {

class Button;
class TextField;

/// A wooden board for the native stage, and what is put on it. It is laid out in design pixels and scaled to the
/// screen.
class ServiceBoard : public Sprite {
public:
    static constexpr Color ink = 0x3B1D14;
    static constexpr Color softInk = 0x96552B;
    static constexpr Color greenInk = 0x2F8A3C;
    static constexpr Color fadedInk = 0x7B7B7C;

    explicit ServiceBoard(std::string_view symbolName);

    /// The text is set smaller if that is the only way to fit it into the box.
    TextField& addText(const Rect& box, std::string text, double size, Color color = ink, Align align = Align::Center);
    /// Frame 0 is a medal that has not been won; the medals follow in their order.
    void addMedal(Point corner, int frame, double scale = 1);
    Button& addButton(std::string_view symbolName, Point corner, std::function<void()> onPress);

private:
    double density() const;
};

} // namespace scurrabel
