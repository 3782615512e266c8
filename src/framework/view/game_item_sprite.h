#pragma once

#include "display/sprite.h"
#include "framework/extensions/structure/game_structure.h"

namespace scurrabel {

class Bitmap;
class Button;
class Image;

/// One game's tile on the other-games panel. Pressing it opens the game's page.
class ZelkinGameItemSprite : public Sprite {
public:
    /// `update` marks this game's own tile, which offers its newer version.
    ZelkinGameItemSprite(ZelkinGameStructure game, bool landscape, bool update)
        : _game(std::move(game)), _landscape(landscape), _update(update) {}

    /// Shows the plain tile, with a spinner until the game's icon has come or failed.
    void ini();
    const ZelkinGameStructure& game() const { return _game; }
    bool waitsForIcon() const { return _spinner != nullptr; }

    /// Also gives up the icon.
    void removeFromParent(bool dispose = false) override;

private:
    void addSpinner(Point tileSize);
    void downloadIcon();
    void drawIcon(const Bitmap& icon);
    void stopWaiting();

    ZelkinGameStructure _game;
    bool _landscape;
    bool _update;
    std::shared_ptr<Button> _button;
    /// The download runs in the spinner's name, and so ends with it.
    std::shared_ptr<Image> _spinner;
};

} // namespace scurrabel
