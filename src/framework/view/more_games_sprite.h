#pragma once

#include "display/sprite.h"

namespace scurrabel {

/// The full-screen panel of the maker's other games. It fills its grid as soon as there is a list.
class ZelkinMoreGamesSprite : public Sprite {
public:
    /// The close button was pressed, and every game now counts as seen. Removing the panel is its opener's task.
    static constexpr std::string_view CLOSE = "close_more_games_form";

    explicit ZelkinMoreGamesSprite(bool landscape = true);

private:
    void addCloseButton();
    void buildGrid();

    bool _landscape;
    Point _backgroundCorner;
};

} // namespace scurrabel
