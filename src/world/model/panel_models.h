#pragma once

#include "world/controller/app_value.h"
#include "world/model/game_ids.h"

#include <any>
#include <string>

namespace scurrabel {

/// What a popup or a menu was opened with.
struct PanelModel : IModel {
    void restartLevel();

    /// The layout's class name, with its "Asset".
    std::string classId;
    std::any params;
};

struct PopUpModel : PanelModel {
    void closePopUp(std::string_view id);
    void nextLevel();
    void chooseGameMode(GameMode gameMode);
};

struct MenuModel : PanelModel {
    void changeLevel(int lvl = 0);
    void returnToMain();
    void removeMenu(std::string_view id);
};

} // namespace scurrabel
