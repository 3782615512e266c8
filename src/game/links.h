#pragma once

#include "framework/portal.h"

#include <functional>
#include <string_view>

namespace scurrabel {

/// The names of the settings that hold the shell's web addresses.
inline constexpr std::string_view GAME_SITE_URL = "gameSite";
inline constexpr std::string_view FULL_IOS_APP_URL = "iosGamePage";
inline constexpr std::string_view FULL_AND_APP_URL = "androidGamePage";
inline constexpr std::string_view IOS_STORE_URL = "iosMakerPage";
inline constexpr std::string_view ANDROID_STORE_URL = "androidMakerPage";
inline constexpr std::string_view MAKER_SITE_URL = "makerSite";

/// False when there is no portal or the call fails.
bool callPortal(const std::function<void(QuorrelApi&)>& call);
bool navigateInPortal(QuorrelApiLinks link);

/// Opens the address that the setting holds.
void openLink(std::string_view setting);
/// Follows the portal's link, and where that fails the setting's.
void openPortalLink(QuorrelApiLinks link, std::string_view fallback = MAKER_SITE_URL);
/// The maker's page in the device's store, or the portal's other games.
void openMoreGames();

} // namespace scurrabel
