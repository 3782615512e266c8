/*
 * Sets up a view whose clip runs at 31 frames a second and which stands on its bottom centre.
 */
#include "world/view/additional/boss.h"

namespace scurrabel {

Boss::Boss(ViewSetup setup) : GamePlayObject(std::move(setup)) {
    const auto model = modelAs<LevelElementModel>();
    id = std::string(assetPrefix) + (model ? model->id : std::string());
    className = NAME;
    setTypeObject(TypeObject::Additional);
    needGetContent = true;
    needBringToFront = true;
    contentFPS = 31;
}

void Boss::create(bool addToStage, Sprite* ownContainer) {
    GamePlayObject::create(addToStage, ownContainer);
    // Set after the base create, because the size depends on the clip fetched there.
    pivotX = width() / 2;
    pivotY = height();
}

} // namespace scurrabel
