/*
 * Lays out the panel of games: a backdrop, a centred background picture, a close button and a grid
 * of tiles. The constructor adds the fixed parts, then builds the grid at once if the list is
 * ready, or else when the list announces itself. The background's corner has to be known before
 * buildGrid(), because the tiles are placed from it. The orientation picks one of two grids, each
 * with its own picture and measures.
 */
#include "framework/view/more_games_sprite.h"

#include "display/button.h"
#include "display/quad.h"
#include "framework/addons.h"
#include "framework/depositary/atlas_depositary.h"
#include "framework/extensions/more_games_module.h"
#include "framework/view/game_item_sprite.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr Color backdropColor = 0x8AC84D;
constexpr double closeButtonMargin = 10;
constexpr double gridDrop = 3;

struct Grid {
    std::string_view background;
    /// Of the first tile, from the background's top left corner.
    Point offset;
    Point step;
    int columns;
    int mostTiles;
};

// Both limits are whole rows: 24 tiles in 6 columns make 4 rows, and 20 tiles in 4 columns make 5.
constexpr Grid landscapeGrid{"AssetBg1", {48, 65}, {156, 176}, 6, 24};
constexpr Grid portraitGrid{"AssetBg2", {72, 76}, {160, 192}, 4, 20};

const Grid& gridFor(bool landscape) {
    return landscape ? landscapeGrid : portraitGrid;
}

bool isThisGame(const ZelkinGameStructure& game) {
    return game.id == addons().app_name();
}

/// This game comes first when there is a newer version of it, and is left out otherwise.
std::vector<ZelkinGameStructure> gamesToShow() {
    const auto& list = ZelkinMoreGamesModule::instance();
    std::vector<ZelkinGameStructure> games = list.games();
    // The stable form keeps the order of the other games: A, this game, B becomes this game, A, B.
    // Without an update the same list becomes A, B.
    if (list.isUpdateNotification())
        std::stable_partition(games.begin(), games.end(), isThisGame);
    else
        std::erase_if(games, isThisGame);
    return games;
}

} // namespace

ZelkinMoreGamesSprite::ZelkinMoreGamesSprite(bool landscape) : _landscape(landscape) {
    addons().trackEvent("moregames_show");
    const Rect& design = addons().resolution;
    addChild(make<Quad>(design.width, design.height, backdropColor));
    const auto background =
        addChild(make<Image>(addons().depositary().getTexturesByDisplayObject(gridFor(landscape).background).at(0)));
    // Centres the picture in the design area: 1000 wide in 1024 leaves 12 at the left. A larger
    // picture gets a negative corner and overhangs evenly.
    _backgroundCorner = {(design.width - background->width()) / 2, (design.height - background->height()) / 2};
    background->moveTo(_backgroundCorner);
    addCloseButton();

    auto& list = ZelkinMoreGamesModule::instance();
    if (list.initialized())
        buildGrid();
    else
        list.addEventListener(ZelkinGameFrameworkAddonsEvents::MODULE_MOREGAMES_INITIALIZED, *this,
                              [this] { buildGrid(); });
}

void ZelkinMoreGamesSprite::addCloseButton() {
    const Textures states = addons().depositary().getTexturesByDisplayObject("AssetCloseButton");
    const auto button = addChild(make<Button>(states.at(0), "", states.at(1)));
    // Measured from the visible edges, not from the design area, so the button stays on the screen
    // when the design is cropped. With right() at 1000 and a width of 50 it lies at 940.
    button->moveTo({addons().right() - button->width() - closeButtonMargin, addons().top() + closeButtonMargin});
    button->addEventListener(Event::TRIGGERED, *this, [this] {
        // Cleared before the event, so that whoever handles CLOSE finds the notifications already
        // gone.
        ZelkinMoreGamesModule::instance().clearNewGamesNotifications();
        dispatchEventWith(CLOSE);
    });
}

void ZelkinMoreGamesSprite::buildGrid() {
    // The grid is built once. If the listener stayed, another announcement would put a second set
    // of tiles over the first.
    ZelkinMoreGamesModule::instance().removeEventListeners(*this);
    const Grid& grid = gridFor(_landscape);
    const std::vector<ZelkinGameStructure> games = gamesToShow();
    for (int place = 0; place < grid.mostTiles && place < std::ssize(games); ++place) {
        const int column = place % grid.columns;
        const int row = place / grid.columns;
        // This game is in the list only when it has an update, so being this game is enough to set
        // the tile's update flag.
        const auto tile = addChild(make<ZelkinGameItemSprite>(games[place], _landscape, isThisGame(games[place])));
        // The landscape place 8 is column 2 of row 1, which lies 48 + 2 * 156 = 360 across and 65
        // + 3 + 176 = 244 down from the background's corner.
        tile->moveTo(_backgroundCorner + grid.offset + Point{column * grid.step.x, gridDrop + row * grid.step.y});
        tile->ini();
    }
}

} // namespace scurrabel
