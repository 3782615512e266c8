#pragma once

#include "host/services/service_board.h"

namespace scurrabel {

/// A panel in the middle of the screen, in front of the game, that takes every touch until it is closed.
class ServiceDialog : public Sprite {
public:
    /// Announced once, however the dialog is closed.
    static constexpr std::string_view CLOSED = "closed";
    /// Where the content goes: below the title and within the frame.
    static constexpr Rect content{56, 104, 608, 480};

    /// There is one at a time: an earlier one is closed.
    static ServiceDialog& open(std::string title);
    /// Null when none is open.
    static ServiceDialog* current();

    ServiceBoard& board() const { return *_board; }
    void addCloseButton();
    /// A wide button in the middle, with its top edge at `top`.
    Button& addChoice(double top, std::string label, std::function<void()> onPress);
    void close();

private:
    std::shared_ptr<ServiceBoard> _board;
};

} // namespace scurrabel
