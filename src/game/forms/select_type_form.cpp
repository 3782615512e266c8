#include "game/forms/select_type_form.h"

#include "framework/framework.h"
#include "framework/gate/gates_manager.h"
#include "game/games/game_engine.h"

namespace scurrabel {
namespace {

void choosePack(unsigned pack) {
    GameEngine::instance().current_pack = pack;
    GameEngine::instance().current_level = 0;
}

} // namespace

void GameSelectTypeForm::formAction(const std::string& buttonName) {
    // A second choice under the closing gate would change the pack, but not the form that is on its way.
    if (ZelkinGameFrameworkGatesManager::instance().active())
        return;
    if (buttonName == "play_mode_1_btn") {
        choosePack(GameEngine::companyPack);
        framework().goToForm("select_level_1");
    } else if (buttonName == "play_mode_2_btn") {
        choosePack(GameEngine::survivePack);
        framework().goToForm("level");
        GameEngine::unlockMedal(GameEngine::MEDAL_RUN_IN_THE_BEACH);
    } else if (buttonName == "back_btn") {
        framework().goToForm("main_menu");
    }
}

} // namespace scurrabel
