/*
 * Translates the game's portal operations into calls of the page's functions. Enum values travel
 * as their names and the arguments as a JSON array in the order the function takes them. Starting
 * up is asynchronous and ends in an INITIALIZED event, while the other operations go through
 * `call`, which checks that the function exists.
 */
#include "host/web/page_portal.h"

#include "runtime/parse.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace scurrabel {
namespace {

// The operation "ini" becomes the portal's name, a dot and "ini", which is the path that the
// bridge looks up.
std::string pathOf(std::string_view operation) {
    return concat(QuorrelApi::NAME, ".", operation);
}

std::string_view nameOf(QuorrelApiPortals portal) {
    switch (portal) {
    case QuorrelApiPortals::VANTOREL: return "VANTOREL";
    }
    return "";
}

// These strings are what the page receives, so their spelling is part of the interface. A value
// outside the enum gives an empty name.
std::string_view nameOf(QuorrelApiLinks link) {
    switch (link) {
    case QuorrelApiLinks::TO_GAME: return "TO_GAME";
    case QuorrelApiLinks::TO_GAME_SCORE: return "TO_GAME_SCORE";
    case QuorrelApiLinks::TO_GAME_ACHIVMENTS: return "TO_GAME_ACHIVMENTS";
    case QuorrelApiLinks::TO_PORTAL_BY_MORE_GAMES: return "TO_PORTAL_BY_MORE_GAMES";
    case QuorrelApiLinks::TO_STORE_GAME_APPLE: return "TO_STORE_GAME_APPLE";
    case QuorrelApiLinks::TO_STORE_GAME_ANDROID: return "TO_STORE_GAME_ANDROID";
    }
    return "";
}

} // namespace

// The start function stands for the whole portal: a page without it counts as having none.
bool PagePortal::isOn(PageBridge& page) {
    return page.hasFunction(pathOf("ini"));
}

// Skips the check in `call`, since `isOn` looks for this same function. INITIALIZED is dispatched
// from the bridge's `deliver`, not from within this method.
void PagePortal::ini(const Start& start) {
    _page->callAndAwait(pathOf("ini"), Json::array({nameOf(start.portal), start.productId, start.flags}), *this,
                        [this] { dispatchEventWith(INITIALIZED); });
}

void PagePortal::navigateTo(QuorrelApiLinks link) {
    call("navigateTo", Json::array({nameOf(link)}));
}

// The page gets the plain number out of its wrapper.
void PagePortal::sendTemporaryScore(const std::string& boardId, const std::string& title, NumberCrypto score) {
    call("sendTemporaryScore", Json::array({boardId, title, score.value}));
}

void PagePortal::unlockMedal(const std::string& medalId, const std::string& name) {
    call("unlockMedal", Json::array({medalId, name}));
}

// Looks the function up at each call, because a page can have a portal that lacks some operations.
void PagePortal::call(std::string_view operation, const Json& arguments) {
    if (!_page->hasFunction(pathOf(operation)))
        throw std::runtime_error(concat("The portal has no operation ", operation));
    _page->call(pathOf(operation), arguments);
}

} // namespace scurrabel
