/*
 * Checks what the API connector sends to the player server and how each request ends, then how
 * push and vibration behave with and without a device service. Every API call is given the same
 * two callbacks, which write the reply or the error text into `heard`; awaitCallbacks waits on its
 * length, and posts() shows what reached the server. The push and vibration tests start once
 * without the service, provide it, and start again.
 */
#include "framework/extensions/api_connector.h"
#include "framework/extensions/gcm_module.h"
#include "framework/extensions/more_games_module.h"
#include "framework/extensions/structure/face_book_user.h"
#include "framework/extensions/vibration_module.h"
#include "runtime/services/notification_services.h"
#include "runtime/services/vibration_service.h"
#include "services/service_test.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

class PlayerServer : public ServiceTest {
protected:
    // The reply is copied into the handler, so it may be a temporary at the call.
    void answerAll(const LoopbackServer::Reply& reply) {
        server.answer = [reply](const auto&) { return reply; };
    }
    static ZelkinApiConnector& api() { return addons().apiConnector(); }
    // Counts everything in `heard` since it was last emptied, successes and errors alike, so a
    // later wait in the same test needs the running total.
    void awaitCallbacks(std::size_t count) {
        ASSERT_TRUE(await([&] { return heard.size() >= count; }));
    }
    // Other modules load their lists from the same server, so only POST requests are kept. A
    // request without a body leaves a space at the end of its text.
    Texts posts() const {
        Texts found;
        for (const auto& request : server.requests)
            if (request.method == "POST")
                found.push_back(request.target + " " + request.body);
        return found;
    }

    // The id contains characters that would split or end a path, so it tests the encoding wherever
    // it is used.
    const ZelkinFaceBookUser player{Json{{"id", "7/?#"}, {"name", "Ann Lee"}, {"email", "ann@mail.example"}}};
    const ZelkinApiConnector::Success success = [this](const Json& reply) { heard.push_back(reply.dump()); };
    const ZelkinApiConnector::Error error = [this](const std::string& text) { heard.push_back(text); };
};

TEST_F(PlayerServer, PostsEachRequestWithItsValuesEncodedAndNoSecretLogged) {
    answerAll(LoopbackServer::reply(R"({"ok":1})"));
    start();
    api().connect("app", "t0ken", player, success, error);
    api().save("app", "t0ken", player, {{"level", 3}}, success, error);
    api().getFriendsData("app", "t0ken", player, {"a", "b&c", "d,e"}, success, error);
    api().getFriendsData("app", "t0ken", player, {}, success, error);
    api().activateNatififivation("app", "r3gId", "Hi", "Come back", 1.5, success, error);
    api().deactivateAllNatififivation("app", "r3gId", success, error);
    awaitCallbacks(6);
    EXPECT_THAT(heard, testing::Each(R"({"ok":1})"));
    // Arrival order is left open. The id 7/?# becomes 7%2F%3F%23. Commas between friends stay as
    // they are while one inside a name is encoded, so "d,e" becomes d%2Ce and the separators
    // remain clear. An empty list still sends the friends key.
    EXPECT_THAT(posts(),
                testing::UnorderedElementsAre(
                    "/api/app/7%2F%3F%23/connect email=ann%40mail.example&name=Ann%20Lee&token=t0ken",
                    "/api/app/7%2F%3F%23/score data=%7B%22level%22%3A3%7D&os=ios",
                    "/api/app/7%2F%3F%23/friends?friends=a,b%26c,d%2Ce ", "/api/app/7%2F%3F%23/friends?friends= ",
                    "/api/notification/set device_id=r3gId&os=ios&title=Hi&message=Come%20back&delay=1.5&app_id=app",
                    "/api/notification/delete device_id=r3gId&app_id=app"));

    // Sends the request body back as text that is not JSON, so the parse error is raised on a
    // reply containing the token and the address. Neither may turn up in the log.
    server.answer = [](const auto& request) { return LoopbackServer::reply("Cannot read " + request.body); };
    api().connect("app", "t0ken", player, success, error);
    awaitCallbacks(7);
    EXPECT_EQ(logged("request error parse"), 1);
    for (const char* secret : {"t0ken", "mail.example", "r3gId"})
        EXPECT_EQ(logged(secret), 0) << secret;
}

TEST_F(PlayerServer, AnEmptyReplySucceedsAndAnIdThatLeavesItsPathIsNotSent) {
    answerAll(LoopbackServer::reply(""));
    start();
    // An id of ".." would turn the path into /api/app/../connect. The request fails through the
    // error callback without being posted, which leaves one post for the second call.
    api().connect("app", "", ZelkinFaceBookUser(Json{{"id", ".."}}), success, error);
    api().connect("app", "", player, success, error);
    awaitCallbacks(2);
    // A reply without a body counts as success and reaches the callback as an empty object.
    EXPECT_THAT(heard, ElementsAre("httpRequestError", "{}"));
    EXPECT_EQ(posts().size(), 1);
}

TEST_F(PlayerServer, ABadServerEndsEveryRequestInOneFailure) {
    using Reply = LoopbackServer::Reply;
    // Each row breaks the exchange at a different point. The first has a readable body, so the
    // status alone must cause the failure; "cut short" promises 99 bytes and sends 2. A row
    // without a reply means that the server is taken down, and it comes last because no later row
    // needs an answer.
    const std::pair<const char*, std::optional<Reply>> badServers[] = {
        {"error status", LoopbackServer::reply("{}", 500)},
        {"rubbish body", LoopbackServer::reply("\xFF{<")},
        {"error page", LoopbackServer::reply("<html><body>Sign in</body></html>")},
        {"no HTTP", Reply{"rubbish"}},
        {"cut short", Reply{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}"}},
        {"redirect to a file", Reply{"HTTP/1.1 302 X\r\nLocation: file:///etc/passwd\r\n\r\n"}},
        {"slow", Reply{"", Reply::Then::Hang}},
        {"endless", Reply{"HTTP/1.1 200 OK\r\n\r\n{}", Reply::Then::SendForEver}},
        {"down", std::nullopt},
    };
    for (const auto& [name, reply] : badServers) {
        SCOPED_TRACE(name);
        if (reply)
            answerAll(*reply);
        else
            server.goDown();
        // Only the hanging server gets a 200 millisecond limit, which keeps the wait short. The
        // reply is tested first because the last row has none.
        const bool hangs = reply && reply->then == Reply::Then::Hang;
        options.network =
            hangs ? std::make_shared<CurlNetwork>(std::chrono::milliseconds(200)) : std::make_shared<CurlNetwork>();
        start();
        api().connect("app", "", player, success, error);
        const auto& list = ZelkinMoreGamesModule::instance();
        // The start also loads the game list and the ad settings from the same bad server, so all
        // three have to finish before anything is counted.
        ASSERT_TRUE(await([&] { return !heard.empty() && list.initialized() && logged("ZelkinInterstitial::READY"); }));
        // Gives a second, unwanted callback time to arrive before the single error is checked.
        simulation->frames(10);
        EXPECT_THAT(takeHeard(), ElementsAre("httpRequestError"));
        EXPECT_EQ(logged("Error loading"), 1);
        // One line is expected in every round, so the count covers only what was logged since the
        // latest start.
        EXPECT_EQ(logged("ZelkinInterstitial::READY"), 1);
        EXPECT_EQ(list.games().size(), 1) << "the built-in list";
    }
}

class ScriptedPush : public PushService {
public:
    std::string registrationId() const override { return "0ldId"; }
    MOCK_METHOD(void, setSandbox, (bool), (override));
    MOCK_METHOD(void, start, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, requestRegistration, (), (override));
    MOCK_METHOD(void, setBadge, (int), (override));
};

class ScriptedVibration : public VibrationService {
public:
    MOCK_METHOD(bool, isSupported, (), (const, override));
    MOCK_METHOD(void, vibrate, (double), (override));
};

using DeviceServices = ServiceTest;

TEST_F(DeviceServices, PushKeepsTheLatestIdOutOfTheLog) {
    start();
    // Without a push service, init and clearBadge must simply return.
    addons().gcm().init("android", "ios");
    addons().gcm().clearBadge();
    EXPECT_FALSE(addons().gcm().isSupport());

    auto& service = provide<ScriptedPush>();
    start();
    EXPECT_CALL(service, setSandbox(false));
    EXPECT_CALL(service, start("android", "ios"));
    EXPECT_CALL(service, requestRegistration);
    // Passing true for the third argument leads to setSandbox(false).
    addons().gcm().init("android", "ios", true, [this](const std::string& id) { heard.push_back(id); });
    service.dispatchEventWith(PushService::REGISTERED, false, std::string("n3wId"));
    EXPECT_EQ(addons().gcm().getRegId(), "n3wId");
    service.dispatchEventWith(PushService::UNREGISTERED, false, std::string("n3wId"));
    // After unregistering there is no id at all; the older one that the service still reports must
    // not come back. The callback has run once, for the registration only.
    EXPECT_EQ(addons().gcm().getRegId(), std::nullopt);
    EXPECT_THAT(heard, ElementsAre("n3wId"));
    // Counts cannot be negative, so a sum of 0 means that neither id was logged.
    EXPECT_EQ(logged("n3wId") + logged("0ldId"), 0);
}

TEST_F(DeviceServices, VibratesOnlyWhereTheDeviceSaysItCan) {
    start();
    EXPECT_FALSE(addons().vibration().isSupport());
    auto& service = provide<ScriptedVibration>();
    start();
    // The expectation is set after the start and allows exactly two questions, one for each
    // vibration call. The first throws, which must count as unable, so the request for 100 is
    // dropped; the second allows the call without an argument, which uses 500.
    EXPECT_CALL(service, isSupported).WillOnce(testing::Throw(std::runtime_error("busy"))).WillOnce(Return(true));
    EXPECT_CALL(service, vibrate(500));
    addons().vibration().vibtate(100);
    addons().vibration().vibtate();
}

} // namespace
} // namespace scurrabel
