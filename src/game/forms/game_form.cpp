/*
 * Gives the derived forms their shared moves: hiding layout items by name, following the store
 * buttons, and leaving a level for the map or the choice of packs.
 */
#include "game/forms/game_form.h"

#include "framework/framework.h"
#include "game/games/game_engine.h"
#include "game/links.h"

namespace scurrabel {

void GameForm::hideItems(std::initializer_list<std::string_view> names) {
    // Both layers are searched, since an item may lie below or above. A name found in neither is
    // skipped, so a list may name items that this layout lacks.
    for (const std::string_view itemName : names)
        for (const Sprite* layer : {&formContainerBelow(), &formContainerAbove()})
            if (DisplayObject* item = layer->getChildByName(itemName))
                item->visible = item->touchable = false;
}

void GameForm::hideStoreButtonsOnDevice() {
    if (framework().isDeviceRuntime())
        hideItems({"ios", "google"});
}

void GameForm::followStoreButton(std::string_view buttonName) {
    if (buttonName == "ios")
        openPortalLink(QuorrelApiLinks::TO_STORE_GAME_APPLE, FULL_IOS_APP_URL);
    else if (buttonName == "google")
        openPortalLink(QuorrelApiLinks::TO_STORE_GAME_ANDROID, FULL_AND_APP_URL);
}

void GameForm::leaveLevel() {
    framework().goToForm(GameEngine::instance().current_pack == GameEngine::companyPack ? "select_level_1"
                                                                                        : "select_type");
}

} // namespace scurrabel
