/*
 * Runs the social network through the device's service, whose outcomes arrive as events. Reads of
 * the profile and the friends pass through a queue: submit adds a request, sendNext sends the
 * oldest, and its outcome handler calls sendNext again until the queue is empty. One request at a
 * time is a must, because the next graph event is taken as the answer to the one in flight. An
 * error that calls for a new sign-in goes through login and puts the request in the queue once
 * more. Sharing and signing in wait for their events in the same way, but outside the queue.
 */
#include "framework/extensions/face_book_mobile.h"

#include "framework/addons_events.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

using Events = ZelkinGameFrameworkAddonsEvents;
using Service = SocialNetworkService;

constexpr std::string_view graphVersion = "v2.6";
constexpr const char* profilePath = "/me?fields=id,name,email&metadata=0";
constexpr const char* friendsPath = "/me/friends?fields=id,name,email&metadata=0";
constexpr double expiredTokenCode = 190;
constexpr double unknownSessionCode = -1;

/// Null where the value is no object or lacks the key.
const Json& member(const Json& value, const char* key) {
    // It is static because the function returns a reference. A null result can be passed in again,
    // so nested lookups need no checks between them. Otherwise the reference points into the value
    // given, which the caller must keep alive.
    static const Json absent;
    return value.contains(key) ? value[key] : absent;
}

bool needsNewSignIn(const std::string& errorReply) {
    const Json reply = parseJson(errorReply);
    const Json& code = member(member(reply, "error"), "code");
    // The code may come as a number or as text, so 190 and "190" are treated alike.
    const double number = toNumber(code.is_string() ? code.get<std::string>() : writeJson(code));
    return number == expiredTokenCode || number == unknownSessionCode;
}

/// Nothing for a link that leads away from the graph, since a request carries the player's token.
std::optional<std::string> pathOfPagingLink(const Json& link) {
    const std::string& base = runtime().setting("socialGraphAddress");
    const std::string address = link.is_string() ? link.get<std::string>() : "";
    // Every address starts with an empty text, so without this check a missing setting would let
    // any link through.
    if (base.empty() || !address.starts_with(base))
        return std::nullopt;
    // Leaves a path of the kind graphRequest is given elsewhere: the base, "v2.6/" and
    // "me/friends?after=x" become "/me/friends?after=x".
    return replaceFirst(address, concat(base, graphVersion, "/"), "/");
}

} // namespace

void ZelkinFaceBookMobile::init(const std::string& appId) {
    _applicationID = appId;
    _supported = guarded("Facebook init", [&] {
        auto& sdk = requireService<Service>();
        sdk.start(appId);
        // Set only once start has returned, so a service that failed to start is not used by the
        // other methods.
        _sdk = &sdk;
        sdk.setGraphVersion(graphVersion);
        trace("hash key =", sdk.keyHash());
        // A player who is not signed in is no failure: the block ends normally and the network
        // counts as supported. The profile and friends are then read after a login.
        if (!sdk.isSignedIn())
            return;
        getMyInfo();
        getFriendsInfo();
    });
}

std::optional<std::string> ZelkinFaceBookMobile::hashKey() const {
    std::optional<std::string> hash;
    errorOf([&] { hash = require(_sdk).keyHash(); });
    return hash;
}

bool ZelkinFaceBookMobile::isLogin() const {
    bool signedIn = false;
    guarded("Facebook isLogin", [&] { signedIn = require(_sdk).isSignedIn(); });
    return signedIn;
}

std::optional<std::string> ZelkinFaceBookMobile::token() const {
    std::optional<std::string> accessToken;
    guarded("Facebook token", [&] {
        // An empty result can mean that nobody is signed in or that the service failed.
        if (require(_sdk).isSignedIn())
            accessToken = _sdk->accessToken();
    });
    return accessToken;
}

std::optional<std::string> ZelkinFaceBookMobile::appID() const {
    bool signedIn = false;
    guarded("Facebook appID", [&] { signedIn = require(_sdk).isSignedIn(); });
    return signedIn ? _applicationID : std::nullopt;
}

// The event follows success and failure alike. On success the record is stored first, so that
// listeners already find it in me; on failure the earlier record stays.
void ZelkinFaceBookMobile::getMyInfo() {
    const auto announce = [this] { dispatchEventWith(Events::FACEBOOK_ON_USER_INFO_READY); };
    const auto keep = [this, announce](const std::string& reply) {
        // Json(reply) wraps the text as one JSON string and does not parse it, whereas addFriends
        // hands the same constructor profiles taken from parsed JSON.
        _player = std::make_shared<ZelkinFaceBookUser>(Json(reply));
        announce();
    };
    submit({profilePath, keep, announce});
}

void ZelkinFaceBookMobile::getFriendsInfo(const std::string& request, const FriendsHandler& onRequest,
                                          const ErrorHandler& onError, bool first) {
    // Later pages come through here with first set to false, since clearing would drop the pages
    // already read. The list is emptied when the read is asked for, not when its reply arrives.
    if (first)
        clearFriends();
    const auto fail = [this, onError] {
        dispatchEventWith(Events::FACEBOOK_ON_FRINEDS_LIST_READY);
        answer(onError, "On Error");
    };
    // Each page is a request of its own, and the ready event waits for the last one. Two pages of
    // 25 and 10 friends give one event and one answer with 35 records. If a page fails, the
    // friends read before it stay in the list.
    const auto readPage = [this, onRequest, onError, fail](const std::string& reply) {
        const Json page = parseJson(reply);
        if (!member(page, "data").is_array()) {
            fail();
            return;
        }
        addFriends(page["data"]);
        if (const Json& next = member(member(page, "paging"), "next"); next.is_null()) {
            dispatchEventWith(Events::FACEBOOK_ON_FRINEDS_LIST_READY);
            answer(onRequest, friendsWhoPlayToo());
        } else if (const auto path = pathOfPagingLink(next)) {
            getFriendsInfo(*path, onRequest, onError, false);
        } else {
            fail();
        }
    };
    submit({request.empty() ? friendsPath : request, readPage, fail});
}

bool ZelkinFaceBookMobile::invite(const std::string& url, const std::string& imageUrl, const InviteHandler& handler) {
    event("invite");
    bool invited = false;
    guarded("Facebook invite", [&] { invited = require(_sdk).invite(url, imageUrl, handler); });
    return invited;
}

bool ZelkinFaceBookMobile::share(const std::string& url, const std::string& imageUrl, const std::string& title,
                                 const std::string& description, const OutcomeHandler& handler) {
    if (!_sdk)
        return false;
    // The wait begins before the call, so an outcome announced during the call is not missed.
    const auto stopWaiting = awaitOutcome(
        *_sdk, *this,
        {{Service::SHARING_CANCELED, false}, {Service::SHARING_DONE, true}, {Service::SHARING_ERROR, false}},
        [handler](bool shared, const Event&) { answer(handler, shared); });
    event("share");
    const LinkShare link{.title = title, .url = url, .imageUrl = imageUrl, .description = description};
    bool shared = false;
    const bool sent = guarded("Facebook share", [&] { shared = _sdk->shareLink(link); });
    // When the call throws, stopWaiting tells whether the outcome is still open, so the handler is
    // not answered a second time.
    if (!sent && stopWaiting())
        answer(handler, false);
    // This is what the service said on taking the link; whether the player shared it reaches the
    // handler.
    return shared;
}

void ZelkinFaceBookMobile::login(const OutcomeHandler& handler) {
    if (!_sdk)
        return;
    event("login");
    if (isLogin()) {
        answer(handler, true);
        return;
    }
    const auto finish = [this, handler](bool signedIn, const Event&) {
        if (!signedIn) {
            answer(handler, false);
            return;
        }
        event("logined");
        // The handler is answered before the profile and friends are requested, so it cannot count
        // on fresh data; the ready events tell when the reads have ended. A request that the
        // handler submits also goes ahead of these two.
        answer(handler, true);
        getMyInfo();
        getFriendsInfo();
    };
    const auto stopWaiting = awaitOutcome(
        *_sdk, *this, {{Service::LOGIN_DONE, true}, {Service::LOGIN_CANCELED, false}, {Service::LOGIN_ERROR, false}},
        finish);
    const std::vector<std::string> permissions{"public_profile", "user_friends", "email", "user_games_activity"};
    const bool asked = guarded("Facebook login", [&] { _sdk->requestReadPermissions(permissions); });
    if (!asked && stopWaiting())
        answer(handler, false);
}

void ZelkinFaceBookMobile::logout(const OutcomeHandler& handler) {
    event("logout");
    bool signedOut = true;
    // isLogin is true only when there is a service to ask, so _sdk can be used directly. With
    // nobody signed in there is nothing to do, and the answer is true.
    if (isLogin())
        signedOut = guarded("Facebook logout", [this] { _sdk->signOut(); });
    answer(handler, signedOut);
}

void ZelkinFaceBookMobile::event(const std::string& name) {
    errorOf([&] { require(_sdk).logEvent(name); });
}

void ZelkinFaceBookMobile::submit(GraphRequest request) {
    if (!_sdk)
        return;
    _graphRequestQueries.push_back(std::move(request));
    // The flag is set while a request is in flight. The new one then just waits, as the handler of
    // the current one will call sendNext.
    if (!_graphRequestFlag)
        sendNext();
}

void ZelkinFaceBookMobile::sendNext() {
    _graphRequestFlag = !_graphRequestQueries.empty();
    if (!_graphRequestFlag)
        return;
    const GraphRequest request = std::move(_graphRequestQueries.front());
    _graphRequestQueries.pop_front();
    // The request's own callback runs before sendNext, while the flag is still set. A next page
    // submitted from it is therefore queued and not sent alongside another request.
    const auto finish = [this, request](bool succeeded, const Event& response) {
        if (succeeded)
            request.onResponse(response.dataAs<std::string>());
        else
            onGraphError(request, response.dataAs<std::string>());
        sendNext();
    };
    const auto stopWaiting =
        awaitOutcome(*_sdk, *this, {{Service::GRAPH_RESPONSE, true}, {Service::GRAPH_ERROR, false}}, finish);
    // A request that could not be sent has failed, and the next one goes all the same.
    const bool sent = guarded("Facebook graphRequest", [&] { _sdk->graphRequest(request.path); });
    // If the outcome has already arrived, finish has moved the queue on, and a second sendNext
    // here would put two requests in flight.
    if (!sent && stopWaiting()) {
        request.onError();
        sendNext();
    }
}

void ZelkinFaceBookMobile::onGraphError(GraphRequest request, const std::string& reply) {
    // The exchange marks this copy as repeated and yields the old value. A first failure with code
    // 190 goes on to login with the mark set; if the repeat fails too, the old value is true and
    // the request ends in its error callback.
    if (std::exchange(request.repeated, true) || !needsNewSignIn(reply)) {
        request.onError();
        return;
    }
    login([this, request](bool signedIn) {
        if (signedIn)
            submit(request);
        else
            request.onError();
    });
}

} // namespace scurrabel
