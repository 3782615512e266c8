/*
 * Reaches the social network through functions of the page that holds the program. Most calls go
 * through callPage, which asks isSupport first and returns the page's reply directly, so reads end
 * before the method returns and need no queue. Invitations are the exception: the page reports
 * them later by calling "_invite", and onInvited passes the result to the handler kept from the
 * last invite.
 */
#include "framework/extensions/face_book_web.h"

#include "framework/addons_events.h"
#include "runtime/script_bridge.h"

#include <nlohmann/json.hpp>

namespace scurrabel {

void ZelkinFaceBookWeb::init(const std::string& appId) {
    _applicationID = appId;
    guarded("Facebook init", [this] {
        requireService<ScriptBridge>().addCallback("_invite", *this,
                                                   [this](const Json& arguments) { onInvited(arguments); });
        getMyInfo();
        getFriendsInfo();
    });
}

bool ZelkinFaceBookWeb::isSupport() {
    // Only a yes is remembered. After a no or a failed call the page is asked again next time, so
    // support may still turn up later.
    if (!_supported)
        guarded("Facebook init error",
                [this] { _supported = requireService<ScriptBridge>().call("isSupport", Json::array()) == true; });
    return _supported;
}

void ZelkinFaceBookWeb::getFriendsInfo(const std::string& /*request*/, const FriendsHandler& onRequest,
                                       const ErrorHandler& onError, bool /*first*/) {
    // It stays null without support or after a failed call, and anything but an array ends in
    // onError. The ready event is sent for any outcome once the page is supported.
    Json profiles;
    if (isSupport()) {
        profiles = callPage("getFriendsInfo", Json::array());
        if (profiles.is_array())
            addFriends(profiles);
        dispatchEventWith(ZelkinGameFrameworkAddonsEvents::FACEBOOK_ON_FRINEDS_LIST_READY);
    }
    if (profiles.is_array())
        answer(onRequest, friendsWhoPlayToo());
    else
        answer(onError, "On Error");
}

bool ZelkinFaceBookWeb::invite(const std::string& url, const std::string& imageUrl, const InviteHandler& handler) {
    // Kept before the page is called, so that it is in place whenever the page reports back. A
    // second invite replaces it.
    _inviteHandler = handler;
    callPage("inviteFriends", Json::array({url, imageUrl}));
    return false;
}

bool ZelkinFaceBookWeb::share(const std::string& url, const std::string& /*imageUrl*/, const std::string& /*title*/,
                              const std::string& /*description*/, const OutcomeHandler& /*handler*/) {
    callPage("share", Json::array({url}));
    return false;
}

void ZelkinFaceBookWeb::event(const std::string& name) {
    callPage("event", Json::array({name}));
}

// Null can mean an unsupported page, a call that failed or a page that returned null; callers
// check the type of the reply and need not tell these apart.
Json ZelkinFaceBookWeb::callPage(std::string_view function, const Json& arguments) {
    Json result;
    if (isSupport())
        errorOf([&] { result = requireService<ScriptBridge>().call(function, arguments); });
    return result;
}

void ZelkinFaceBookWeb::getMyInfo() {
    if (!isSupport())
        return;
    // A reply that is no object leaves the earlier record in place, but the event still tells
    // listeners that the read has ended.
    if (const Json profile = callPage("getMyInfo", Json::array()); profile.is_object())
        _player = std::make_shared<ZelkinFaceBookUser>(profile);
    dispatchEventWith(ZelkinGameFrameworkAddonsEvents::FACEBOOK_ON_USER_INFO_READY);
}

void ZelkinFaceBookWeb::onInvited(const Json& arguments) {
    // The page passes its result as JSON text in the first argument. The text ["12"] counts as a
    // success, while [] or true counts as a failure, as does an argument that is not text.
    const bool hasText = !arguments.empty() && arguments.front().is_string();
    const Json invited = parseJson(hasText ? arguments.front().get<std::string>() : "");
    // The handler may invite again, and so replace itself.
    const InviteHandler handler = _inviteHandler;
    answer(handler, invited.is_structured() && !invited.empty() ? "onInviteSuccess" : "onInviteFail", "");
}

} // namespace scurrabel
