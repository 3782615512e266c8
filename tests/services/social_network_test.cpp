/*
 * Drives the Facebook client against two scripted back ends: a device service whose replies and
 * outcomes the test dispatches by hand, and a browser page that answers calls from a JSON table.
 * Both record what they are asked, while the answers that reach the client's handlers and events
 * are gathered in `heard`. A test therefore sets up the back end, starts the program, calls the
 * client, feeds in replies one by one and compares both records. The order of entries matters,
 * since events and handler answers share the one list.
 */
#include "framework/extensions/face_book_interface.h"
#include "runtime/script_bridge.h"
#include "services/service_test.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

class ScriptedNetwork : public SocialNetworkService {
public:
    bool isSignedIn() const override { return signedIn; }
    /// A path below "/broken" cannot be sent.
    void graphRequest(const std::string& path) override {
        // Noted before the throw, so `sent` also holds the paths that failed.
        sent.push_back(path);
        if (path.starts_with("/broken"))
            throw std::runtime_error("no connection");
    }
    void respond(const std::string& reply) { dispatchEventWith(GRAPH_RESPONSE, false, reply); }
    // The code is pasted in as raw JSON: 190 arrives as a number, and a code that brings its own
    // quotes as a string.
    void refuse(std::string_view code) {
        dispatchEventWith(GRAPH_ERROR, false, concat(R"({"error":{"code":)", code, "}}"));
    }

    MOCK_METHOD(void, start, (const std::string&), (override));
    MOCK_METHOD(void, setGraphVersion, (std::string_view), (override));
    MOCK_METHOD(std::string, keyHash, (), (const, override));
    MOCK_METHOD(std::string, accessToken, (), (const, override));
    MOCK_METHOD(void, requestReadPermissions, (const Texts&), (override));
    MOCK_METHOD(void, signOut, (), (override));
    MOCK_METHOD(bool, invite, (const std::string&, const std::string&, InviteHandler), (override));
    MOCK_METHOD(bool, shareLink, (const LinkShare&), (override));
    MOCK_METHOD(void, logEvent, (const std::string&), (override));

    bool signedIn = false;
    Texts sent;
};

class ScriptedPage : public ScriptBridge {
public:
    bool hasFunction(std::string_view name) override { return answers.contains(name); }
    // Each call is noted as its name and its arguments, such as `isSupport[]`. A name missing from
    // `answers` gives null.
    Json call(std::string_view name, const Json& arguments) override {
        calls.push_back(concat(name, arguments.dump()));
        return answers.value(std::string(name), Json());
    }
    void addCallback(std::string_view name, const Owner& /*owner*/,
                     std::function<void(const Json&)> callback) override {
        callbacks[std::string(name)] = std::move(callback);
    }

    Json answers = Json::object();
    Texts calls;
    std::map<std::string, std::function<void(const Json&)>> callbacks;
};

class SocialNetwork : public ServiceTest {
protected:
    static IZelkinFaceBookInterface& client() { return addons().facebook(); }
    // The service must be provided before `start`, which registers the extensions. The returned
    // reference stays valid because `addServices` shares ownership of the service.
    ScriptedNetwork& startDeviceClient() {
        auto& network = provide<ScriptedNetwork>();
        start();
        client().init("app");
        return network;
    }
    /// The friends' ids, or the error, go to `heard`.
    void readFriends(const std::string& path) {
        // All ids of one answer become a single entry, such as `a,b`, with `?` for a friend
        // without an id.
        const auto noteIds = [this](const auto& friends) {
            Texts ids;
            for (const auto& user : friends)
                ids.push_back(user->id.value_or("?"));
            heard.push_back(toText(ids));
        };
        client().getFriendsInfo(path, noteIds, [this](const std::string& error) { heard.push_back(error); });
    }
};

// The login and the read leave their handlers uncalled, without even an error, so the single
// "true" comes from the logout.
TEST_F(SocialNetwork, WithoutTheServiceOnlyLogoutAnswers) {
    start();
    client().init("app");
    client().login(noteAnswer());
    readFriends("/friends");
    client().logout(noteAnswer());
    EXPECT_FALSE(client().isSupport() || client().isLogin() || client().token() || client().appID() ||
                 client().hashKey());
    EXPECT_FALSE(client().invite("", "") || client().share("", "", "", ""));
    EXPECT_THAT(heard, ElementsAre("true"));
}

TEST_F(SocialNetwork, SigningInReadsTheProfileAndThenTheFriends) {
    auto& network = startDeviceClient();
    hear(client(), {Events::FACEBOOK_ON_USER_INFO_READY});
    client().login(noteAnswer());
    network.dispatchEventWith(SocialNetworkService::LOGIN_CANCELED);
    client().login(noteAnswer());
    // Set before the event, so that the service already reports the sign-in when the client hears
    // of it.
    network.signedIn = true;
    network.dispatchEventWith(SocialNetworkService::LOGIN_DONE);
    EXPECT_THAT(network.sent, ElementsAre("/me?fields=id,name,email&metadata=0"));
    network.respond(R"({"id": "7", "name": "Ann"})");
    EXPECT_EQ(network.sent.back(), "/me/friends?fields=id,name,email&metadata=0");
    // The id of the reply is joined to `socialGraphAddress` from the settings.
    EXPECT_EQ(client().me()->getPicture(50), "https://graph.example/7/picture?height=100&width=50");

    // Already signed in, so the answer is true without another outcome from the network.
    client().login(noteAnswer());
    // The handler is used up by its first answer: two outcomes follow, but only one "false" is
    // heard.
    client().share("url", "image", "title", "text", noteAnswer());
    network.dispatchEventWith(SocialNetworkService::SHARING_ERROR);
    network.dispatchEventWith(SocialNetworkService::SHARING_DONE);
    EXPECT_THAT(heard, ElementsAre("false", "true", "on_user_ready", "true", "false"));
}

TEST_F(SocialNetwork, FollowsPagingLinksOnlyWithinTheGraph) {
    auto& network = startDeviceClient();
    hear(client(), {Events::FACEBOOK_ON_FRINEDS_LIST_READY});
    readFriends("/first");
    network.respond(R"({"data": [{"id": "a"}], "paging": {"next": "https://graph.example/v2.6/second?after=a"}})");
    // An entry that is no object still counts as a friend, without an id, and a paging object
    // without `next` ends the list. Both pages arrive as one answer, `a,b,?`.
    network.respond(R"({"data": [{"id": "b"}, "no JSON"], "paging": {}})");
    EXPECT_THAT(network.sent, ElementsAre("/first", "/second?after=a"));
    EXPECT_THAT(takeHeard(), ElementsAre("on_friend_list_ready", "a,b,?"));

    for (const char* reply : {R"({"data": [], "paging": {"next": "https://graph.example.evil.example/v2.6/x"}})",
                              R"({"data": 5})", "[]", "rubbish"}) {
        readFriends("/bad");
        network.respond(reply);
        // No further page was asked for. The list event is heard even though the read fails.
        EXPECT_EQ(network.sent.back(), "/bad");
        EXPECT_THAT(takeHeard(), ElementsAre("on_friend_list_ready", "On Error")) << reply;
    }
}

TEST_F(SocialNetwork, ABadTokenGetsOneRepeatAndNoMore) {
    auto& network = startDeviceClient();
    network.signedIn = true;
    // Code 190, as number or string, and -1 are worth one repeat; code 4 fails at the first
    // refusal.
    for (const auto& [code, attempts] : {std::pair{"190", 2}, {"\"190\"", 2}, {"-1", 2}, {"4", 1}}) {
        network.sent.clear();
        readFriends("/friends");
        // More refusals than attempts, to show that the surplus ones neither send anything nor
        // answer a second time.
        for (int turn = 0; turn < 4; ++turn)
            network.refuse(code);
        EXPECT_EQ(network.sent.size(), attempts) << code;
        EXPECT_THAT(takeHeard(), ElementsAre("On Error")) << code;
    }
    // Signed out, the repeat first needs a new login. When that fails, the read fails with it.
    network.signedIn = false;
    readFriends("/friends");
    network.refuse("190");
    network.dispatchEventWith(SocialNetworkService::LOGIN_ERROR);
    EXPECT_THAT(heard, ElementsAre("On Error"));
}

TEST_F(SocialNetwork, ACallThatThrowsIsLoggedAndFailsAndTheQueueMovesOn) {
    auto& network = startDeviceClient();
    network.signedIn = true;
    // All three are asked for before any reply. The reply to the first makes way for the broken
    // one, which fails at once, and the last is then sent without help from the test.
    for (const char* path : {"/first", "/broken", "/last"})
        readFriends(path);
    network.respond(R"({"data": [{"id": "a"}]})");
    // Friends add up over separate reads, so this one is heard as `a,b` although its reply names
    // only b.
    network.respond(R"({"data": [{"id": "b"}]})");
    // This throws with no reply pending, and the next read must still go out.
    readFriends("/broken/alone");
    readFriends("/after");
    EXPECT_THAT(network.sent, ElementsAre("/first", "/broken", "/last", "/broken/alone", "/after"));
    EXPECT_THAT(takeHeard(), ElementsAre("a", "On Error", "a,b", "On Error"));

    const auto broken = testing::Throw(std::runtime_error("no connection"));
    EXPECT_CALL(network, shareLink(_)).WillOnce(broken);
    EXPECT_CALL(network, signOut()).WillOnce(broken);
    // Expected twice: once for the login below, and once for the refused token, which makes the
    // client log in again while signed out.
    EXPECT_CALL(network, requestReadPermissions(_)).Times(2).WillRepeatedly(broken);
    EXPECT_FALSE(client().share("url", "image", "title", "text", noteAnswer()));
    client().logout(noteAnswer());
    network.signedIn = false;
    client().login(noteAnswer());
    readFriends("/expired");
    network.refuse("190");
    // Late outcomes find no handler waiting, since each call was already answered when it threw.
    for (const auto outcome : {SocialNetworkService::SHARING_DONE, SocialNetworkService::LOGIN_DONE})
        network.dispatchEventWith(outcome);
    EXPECT_THAT(heard, ElementsAre("false", "false", "false", "On Error"));
    // The two graph requests are `/broken` and `/broken/alone`.
    for (const auto& [call, times] : {std::pair{"graphRequest", 2}, {"share", 1}, {"logout", 1}, {"login", 2}})
        EXPECT_EQ(logged(concat("Facebook ", call, " no connection")), times) << call;
}

TEST_F(SocialNetwork, InABrowserItGoesThroughAPageThatSupportsIt) {
    // Set before `start`, which builds the simulation from these options.
    options.device = *deviceProfile("browser");
    auto& page = provide<ScriptedPage>();
    start();
    hear(client(), {Events::FACEBOOK_ON_USER_INFO_READY});
    client().init("app");
    client().share("url", "", "", "");
    // `Each` also holds for an empty list. What counts is that the page is asked for nothing but
    // its support.
    EXPECT_THAT(std::exchange(page.calls, {}), testing::Each("isSupport[]"));

    page.answers = parseJson(R"({"isSupport": true, "getMyInfo": {"name": "Ann"}, "getFriendsInfo": [{"id": 5}]})");
    client().init("app");
    // The result does not come from the call, for which the page has no answer, but later through
    // the `_invite` callback.
    client().invite("url", "image",
                    [this](const std::string& outcome, const std::string&) { heard.push_back(outcome); });
    // The callback's argument is a string that itself holds JSON. An empty list or unreadable text
    // is a failure, a list with an id a success, and the handler stays in place for all three.
    for (const char* invited : {"[]", "rubbish", R"(["5"])"})
        page.callbacks.at("_invite")(Json::array({invited}));
    EXPECT_THAT(page.calls,
                ElementsAre("isSupport[]", "getMyInfo[]", "getFriendsInfo[]", R"(inviteFriends["url","image"])"));
    EXPECT_EQ(client().me()->name, "Ann");
    // The page gave the id as the number 5; it is looked up as text.
    EXPECT_TRUE(client().friendById("5"));
    EXPECT_THAT(heard, ElementsAre("on_user_ready", "onInviteFail", "onInviteFail", "onInviteSuccess"));
}

} // namespace
} // namespace scurrabel
