/*
 * Builds the small HUD pictures and registers this folder's view classes with the importer. An
 * icon from `createIn` is created by hand and then put in the container, whereas one registered
 * with `Source::Layout` creates itself after it reaches the stage.
 */
#include "world/view/additional/icon.h"

#include "world/utils/imports.h"
#include "world/view/additional/boss.h"
#include "world/view/additional/timer_sectors.h"

namespace scurrabel {

Icon::Icon(ViewSetup setup, Source source) : ComponentView(std::move(setup)) {
    setContType(Layer::Interface);
    needGetContent = source == Source::Atlas;
    createAfterAddedToStage = source == Source::Layout;
}

std::shared_ptr<Icon> Icon::createIn(Sprite& container, std::string_view iconClass) {
    auto icon = make<Icon>(ViewSetup{iconClass});
    // This has to be set before `create`, since creating a view is what registers it.
    icon->needRegister = false;
    icon->create();
    return container.addChild(icon);
}

void importAdditional(Imports& imports) {
    constexpr auto family = ViewFamily::Additional;
    imports.add<Icon>(family, {"IconFly", "IconBorov", "IconStrike", "IconMagnet", "IconGhost", "IconLock"});
    imports.add<Icon>(family, {"IconFruit", "IconSteps"}, Icon::Source::Layout);
    imports.add<Boss>(family, {Boss::NAME});
    imports.add<TimerSectors>(family, {TimerSectors::NAME});
}

} // namespace scurrabel
