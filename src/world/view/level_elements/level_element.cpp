/*
 * Sets up and tears down what level elements share: their sizes, current frame and attached
 * animation.
 */
#include "world/view/level_elements/level_element.h"

#include "world/utils/game_utils.h"

namespace scurrabel {

void LevelElement::create(bool addToStage, Sprite* ownContainer) {
    CompositeView::create(addToStage, ownContainer);
    if (const auto model = modelAs<LevelElementModel>()) {
        widthStart = model->widthCreated;
        heightStart = model->heightCreated;
    }
    widthMax = GameUtils::getWidthAfterRot(*this);
    heightMax = GameUtils::getHeightAfterRot(*this);
    setFrame(0);
}

void LevelElement::destroy(bool removeFromStage) {
    // The field is emptied before the call, so a repeated `destroy` finds no animation to destroy
    // twice.
    if (const auto animation = std::exchange(animLe, nullptr))
        animation->destroy(true);
    CompositeView::destroy(removeFromStage);
}

void LevelElement::setFrame(int frame) {
    _frame = frame;
    if (content && frame < content->numFrames())
        content->setCurrentFrame(frame);
}

} // namespace scurrabel
