/*
 * Stamps the wall clock, puts a new world into the form's container, and has the facade clear the
 * game when the form closes.
 */
#include "game/forms/level_form.h"

#include "framework/framework.h"
#include "runtime/runtime.h"
#include "world/controller/managers/application_facade.h"
#include "world/view/app_basement.h"

namespace scurrabel {
namespace {

struct LevelStart {
    double time = 0;
};

} // namespace

double GameLevelForm::nStartTime() {
    return Program::singleton<LevelStart>().time;
}

void GameLevelForm::formSetUp() {
    // Taken before the world is built, so that a read during its construction gets this run's
    // start.
    Program::singleton<LevelStart>().time = runtime().wallClock();
    gameContainer().addChild(make<AppBasement>());
}

void GameLevelForm::formAction(const std::string& buttonName) {
    if (buttonName == "back_btn")
        leaveLevel();
    else if (buttonName == "replay_btn")
        framework().goToForm("level");
}

void GameLevelForm::formClosed() {
    ApplicationFacade::getInstance().clearGame();
}

} // namespace scurrabel
