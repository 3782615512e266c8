/*
 * Lays out the near and the far background and scrolls them at different speeds. A moving strip
 * has two copies, both shifted left by `scroll`; when the left one is a full width beyond the
 * visible edge, it is placed after the other and the two swap places in the list. A strip built
 * with one copy stands still.
 */
#include "world/controller/managers/back_grounds_manager.h"

#include "framework/addons.h"
#include "runtime/text.h"
#include "world/model/global_settings.h"
#include "world/utils/game_utils.h"
#include "world/view/level_elements/back_grounds/back_ground.h"

namespace scurrabel {

namespace {

// The widths of a far copy and of a near one.
constexpr double bgWidthSmall = 2 * GlobalSettings::viewScreenWidth;
constexpr double bgWidthBig = bgWidthSmall - 4;
constexpr double nearOverlap = 2;

constexpr double farOverlap(int location) {
    return location == 1 ? 1 : location == 2 ? 20 : 0;
}

} // namespace

void BackGroundsManager::createLevelBackGrounds(int lvlNum, bool needMoveFar, bool needMoveNear) {
    // The strips are overwritten below, which would drop their old copies without a call to
    // `destroy`.
    destroyBackGrounds();
    _near = {.layer = Layer::BgNear, .width = bgWidthBig, .overlap = nearOverlap};
    _near.build(concat("BackGroundNear", lvlNum), needMoveNear);
    _far = {.layer = Layer::BgFar, .width = bgWidthSmall, .overlap = farOverlap(lvlNum)};
    _far.build(concat("BackGroundFar", lvlNum), needMoveFar);
}

// The near layer covers twice the distance of the far one, which gives depth: a level speed of 8
// moves them by 4 and 2.
void BackGroundsManager::update(double levelSpeed) {
    _near.scroll(levelSpeed / 2);
    _far.scroll(levelSpeed / 4);
}

void BackGroundsManager::destroyBackGrounds() {
    _near.destroy();
    _far.destroy();
}

void BackGroundsManager::Strip::build(std::string_view picture, bool moves) {
    for (int i = 0; i < (moves ? 2 : 1); ++i) {
        const auto& copy = copies.emplace_back(make<BackGround>(picture, layer));
        copy->create(true);
        copy->setHeight(GlobalSettings::viewScreenHeight);
        // Only far pictures are stretched to the strip's width. For the near strip the width just
        // sets the spacing and the moment of the leap.
        if (layer == Layer::BgFar)
            copy->setWidth(width);
        copy->x = (width - overlap) * i;
    }
}

void BackGroundsManager::Strip::scroll(double distance) {
    if (copies.size() < 2)
        return;
    for (const auto& copy : copies)
        copy->x -= distance;
    if (copies.front()->x >= addons().left() - width)
        return;
    // The new place is measured from the other copy, so the overlap stays exact however far the
    // left one overshot.
    copies.front()->x = copies.back()->x + width - overlap;
    std::swap(copies.front(), copies.back());
    // Where far copies overlap, the right one is always on top.
    if (layer == Layer::BgFar)
        GameUtils::bringToFront(*copies.back());
}

void BackGroundsManager::Strip::destroy() {
    for (const auto& copy : std::exchange(copies, {}))
        copy->destroy(true);
}

} // namespace scurrabel
