/*
 * Opens the game's outside links, through the portal or through addresses kept in the settings.
 */
#include "game/links.h"

#include "framework/addons.h"
#include "framework/preloader.h"
#include "runtime/runtime.h"

#include <stdexcept>

namespace scurrabel {

bool callPortal(const std::function<void(QuorrelApi&)>& call) {
    QuorrelApi* portal = Preloader::quorrelApi();
    if (!portal)
        return false;
    // A runtime error thrown by the call counts as a failure, so that callers can fall back to an
    // address; other exceptions pass through.
    try {
        call(*portal);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool navigateInPortal(QuorrelApiLinks link) {
    return callPortal([&](QuorrelApi& portal) { portal.navigateTo(link); });
}

void openLink(std::string_view setting) {
    addons().getUrl(runtime().setting(setting));
}

void openPortalLink(QuorrelApiLinks link, std::string_view fallback) {
    if (!navigateInPortal(link))
        openLink(fallback);
}

void openMoreGames() {
    // On a partner's page the call does nothing at all.
    if (Preloader::onPartnerPage())
        return;
    if (addons().isDeviceRuntime())
        openLink(addons().isAndroid() ? ANDROID_STORE_URL : IOS_STORE_URL);
    else
        openPortalLink(QuorrelApiLinks::TO_PORTAL_BY_MORE_GAMES);
}

} // namespace scurrabel
