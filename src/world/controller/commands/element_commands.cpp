/*
 * Carries out the notifications that put single elements into the world or take them out. The
 * creating commands read a typed body, have Imports build the view by class name, create it, and
 * then set its place and frames. An animation also needs a container, which placeAnimation() picks
 * from the request, and it is tied to the element that it plays for.
 */
#include "world/controller/commands/commands.h"

#include "world/controller/element_controllers.h"
#include "world/controller/managers/application_facade.h"
#include "world/controller/managers/levels_manager.h"
#include "world/model/data/repositories.h"
#include "world/utils/game_utils.h"
#include "world/utils/imports.h"
#include "world/view/level_elements/units/unit.h"
#include "world/view/sector.h"

namespace scurrabel {

namespace {

// An animation is centred on its element, and then sits this much to the left and above.
constexpr Point animationNudge{6, 4};

// Without its container the animation is left uncreated.
void placeAnimation(LevelElement& animation, const AnimationElementBody& request) {
    const LevelElement& element = *request.le;
    switch (request.containerType) {
    case ElemContainer::InLevel:
        if (const Sector* sector = LevelsManager::getInstance().getCurrentSector(); sector && sector->container) {
            animation.create(true, sector->container.get());
            // A rolling stone's position counts from its own sector, and the hero's from the screen.
            const Point place =
                element.parent() ? element.parent()->localToGlobal(element.position()) : element.position();
            // Goes through global coordinates, because the element's parent and the current sector
            // may have different origins. The requested offset is added last, in the sector's own
            // units.
            animation.moveTo(sector->globalToLocal(place) + request.pCoorect);
        }
        break;
    case ElemContainer::InMainContainer:
        // Both share one parent here, so the element's position can be used without conversion.
        if (Sprite* parent = element.parent()) {
            animation.create(true, parent);
            animation.moveTo(element.position() + request.pCoorect);
        }
        break;
    case ElemContainer::OwnObjContainer:
        // Inside the element's own container the offset is added to wherever creation left the
        // animation, not to the element's position.
        if (element.container) {
            animation.create(true, element.container.get());
            animation.moveTo(animation.position() + request.pCoorect);
        }
        break;
    }
}

} // namespace

void createUnitCommand(AppBasement&, const Notification& notification) {
    const auto* request = notification.bodyAs<CreateUnitBody>();
    if (!request)
        return;
    const auto record = make<UnitModel>(UnitsRepository::getInstance().getNewUnitsModelById(request->cl));
    // The record's own control setting stays unless the request names another. This happens before
    // the unit and its controller are built around the same record.
    record->controlBy = request->controlBy.value_or(record->controlBy);
    const auto unit = Imports::create<Unit>(ViewFamily::Units, {request->cl, record, make<UnitController>(record)});
    if (!unit)
        return;
    unit->create(true);
    if (request->moveXSpeed)
        unit->moveXSpeed = *request->moveXSpeed;
    unit->startFrame = unit->endFrame = unit->returnFrame = 0;
    // The start point and the jump's base height are set along with the position, so that all of
    // them agree. Without a point, the unit stays where its creation left it.
    if (request->p) {
        unit->x = request->p->x;
        unit->setY(request->p->y);
        unit->pStartCoord = *request->p;
        unit->yStartJump = request->p->y;
    }
}

void createHelpCommand(AppBasement&, const Notification& notification) {
    const auto* request = notification.bodyAs<CreateHelpBody>();
    if (!request)
        return;
    const auto picture = Imports::create(ViewFamily::SimpleElements, {request->cl, make<LevelElementModel>()});
    if (!picture)
        return;
    picture->create(true);
    if (picture->content)
        picture->content->setCurrentFrame(request->fr);
    if (request->p)
        picture->moveTo(*request->p);
}

void createAnimationElementCommand(AppBasement&, const Notification& notification) {
    const auto* request = notification.bodyAs<AnimationElementBody>();
    if (!request || !request->le)
        return;
    LevelElement& element = *request->le;
    // A class named in the request wins over the element's own animation class. When both are
    // empty there is nothing to play.
    const std::string_view className = request->animClass.empty() ? element.animationClassName : request->animClass;
    if (className.empty())
        return;
    const auto animation = Imports::create<LevelElement>(ViewFamily::Animations, {className});
    if (!animation)
        return;

    placeAnimation(*animation, *request);
    // A larger pivot shifts the picture left and up. For an animation 100 wide over an element 60
    // wide, the pivot is 50 - 30 + 6 = 26, which centres it and then nudges it by 6.
    animation->pivotX = animation->widthMax / 2 - element.widthMax / 2 + animationNudge.x;
    animation->pivotY = animation->heightMax / 2 - element.heightMax / 2 + animationNudge.y;
    animation->playContent = true;
    element.animLe = animation;
    // The element keeps the clip, so its frames are counted on though nothing shows.
    if (request->removeContent && element.content)
        element.content->removeFromParent(true);
    if (request->bringToFront)
        GameUtils::bringToFront(*animation);
    animation->rotation = element.rotation;
}

void addCompositeElementsToWorldCommand(AppBasement&, const Notification& notification) {
    const auto* request = notification.bodyAs<AddCompositeBody>();
    if (!request || !request->c)
        return;
    // The children go into the composite's own container when the request asks for that; otherwise
    // no parent is passed to create().
    for (const ViewPtr& child : request->c->getAllChildren())
        child->create(true, request->ownCont ? request->c->container.get() : nullptr);
}

void removeViewElementByClassCommand(AppBasement&, const Notification& notification) {
    if (const auto* viewClass = notification.bodyAs<ViewClass>())
        appFacade().removeViewObjectByClass(*viewClass, true);
}

} // namespace scurrabel
