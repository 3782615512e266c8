#pragma once

#include "host/services/local_share_sheet.h"

namespace scurrabel {

struct LocalServiceHooks {
    ClipboardSetter setClipboard = [](const std::string&) {};
    /// Hears the id of every achievement that is reported.
    std::function<void(const std::string&)> onAchievement;
};

/// Registers the stand-ins for Game Center, the rate prompt and the share sheet, and a banner that tells the player,
/// once, when progress could not be saved. Call it before the game starts.
void addLocalServices(LocalServiceHooks hooks = {});

/// Closes a stand-in's dialog, if one is open, without choosing anything in it.
void closeServiceDialog();

} // namespace scurrabel
