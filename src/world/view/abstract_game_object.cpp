/*
 * Runs the life of a view: it fetches and attaches the clip, lays a fresh container over it,
 * registers the view, then settles its pivot, place and collision size. Creation starts by a
 * direct call or, if the flag asks for it, when the view first reaches the stage. Destroying takes
 * the child views down first, then the view's own parts, and unregisters it last.
 */
#include "world/view/abstract_game_object.h"

#include "display/native_stage.h"
#include "runtime/text.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/screens_manager.h"
#include "world/utils/game_utils.h"

namespace scurrabel {

AbstractGameObject::AbstractGameObject() : contentFPS(nativeStage().frameRate) {
    addEventListener(Event::ADDED_TO_STAGE, *this, [this] {
        // Later returns to the stage must not run onInit again.
        removeEventListener(Event::ADDED_TO_STAGE, *this);
        onInit();
    });
}

void AbstractGameObject::onInit() {
    if (createAfterAddedToStage)
        create();
}

void AbstractGameObject::create(bool addToStage, Sprite* ownContainer) {
    createContent();
    addContent();
    if (content) {
        startFrame = returnFrame = 0;
        endFrame = content->numFrames() - 1;
    }
    // A repeated create starts with an empty container; the old one is disposed with its children.
    dropContainer();
    container = addChild(make<Sprite>());
    if (needRegister)
        appFacade().registerObject(*this, addToStage, ownContainer);

    if (needCentering) {
        pivotX = width() / 2;
        pivotY = height() / 2;
    }
    // Together with centring this leaves an unscaled view where it was: at x 100 and width 80 the
    // pivot becomes 40 and x 140.
    if (correctPos) {
        x += width() / 2;
        y += height() / 2;
    }
    if (addToStage)
        isOnStage = true;
    takePlaceInParent();
    if (custWidth == 0)
        custWidth = width();
    if (custHeight == 0)
        custHeight = height();
}

void AbstractGameObject::destroy(bool removeFromStage) {
    // The map is emptied before the loop, so a child's destroy that touches it cannot disturb the
    // iteration.
    for (const auto& [key, child] : std::exchange(dicChields, {}))
        child->destroy(true);
    params.reset();
    dropContainer();
    dropContent();
    appFacade().removeObject(*this, removeFromStage);
}

void AbstractGameObject::createContent() {
    if (!needGetContent)
        return;
    dropContent();
    // The clip is fetched before the prefix is cut, so the lookup gets the name as it was set.
    content = ScreensManager::getGameElementMCByName(className);
    if (scurrabel::contains(className, assetPrefix))
        className.erase(0, assetPrefix.size());
}

void AbstractGameObject::addContent() {
    if (!content)
        return;
    addChild(content);
    content->stop();
}

void AbstractGameObject::dropContent() {
    if (const auto clip = std::exchange(content, nullptr))
        clip->removeFromParent(true);
}

void AbstractGameObject::dropContainer() {
    if (const auto dropped = std::exchange(container, nullptr)) {
        dropped->removeChildren(true);
        dropped->removeFromParent(true);
    }
}

void AbstractGameObject::takePlaceInParent() {
    if (bringType == BringType::Front)
        GameUtils::bringToFront(*this);
    else if (bringType == BringType::Back)
        GameUtils::bringToBack(*this);
    // Comes last, so a valid index overrides the bring type. While the parent has no parent of its
    // own, only index 0 passes the check.
    if (chIndex && parent() && GameUtils::isChildIndexCorrect(*parent(), *chIndex))
        parent()->setChildIndex(*this, *chIndex);
}

} // namespace scurrabel
