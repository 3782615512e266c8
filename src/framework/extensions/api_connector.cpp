/*
 * Turns calls for the player server into form posts and gives each answer back through one of two
 * callbacks. The public methods fill a path pattern and a list of fields, and post does the rest:
 * it traces the request, sends it and sorts the reply into success or error. A path that cannot be
 * built travels as an empty optional, so post is the one place that reports failure. Secret fields
 * are masked before they reach the trace, both in the request and in a reply that could not be
 * parsed.
 */
#include "framework/extensions/api_connector.h"

#include "framework/addons.h"
#include "framework/extensions/service_tools.h"
#include "framework/extensions/structure/face_book_user.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

constexpr const char* requestError = "httpRequestError";
constexpr std::size_t longestTracedReply = 200;

// These form fields are masked in the trace. A new field that must not be traced in full has to be
// added here, since post and withoutSecrets both ask this function.
bool isSecret(std::string_view field) {
    return field == "token" || field == "email" || field == "device_id";
}

/// Percent-encoding leaves these as they are, and each would lead to another path.
bool isPathSegment(std::string_view id) {
    return !id.empty() && id != "." && id != "..";
}

// Fills both placeholders, so that CONNECT with app "12" and player "34" gives "/12/34/connect".
// An unusable app id or a player without a usable id gives nothing, which post turns into an
// error.
std::optional<std::string> playerPath(std::string_view pattern, const std::string& appId,
                                      const ZelkinFaceBookUser& player) {
    if (!isPathSegment(appId) || !player.id || !isPathSegment(*player.id))
        return std::nullopt;
    // Encoding turns braces into percent codes, so an id cannot bring in a placeholder that the
    // next replacement would take for the pattern's own.
    const std::string path = replaceFirst(std::string(pattern), ZelkinApiConnector::APP_ID, percentEncode(appId));
    return replaceFirst(path, ZelkinApiConnector::FB_USER_ID, percentEncode(*player.id));
}

std::string osName() {
    return addons().isIOs() ? "ios" : "android";
}

/// A server's error page may quote the request.
std::string withoutSecrets(std::string reply, const std::vector<std::pair<std::string, std::string>>& form) {
    // A value may be quoted raw or percent-encoded, so both forms are replaced.
    for (const auto& [name, value] : form)
        if (isSecret(name) && !value.empty())
            reply = replaceAll(replaceAll(reply, value, masked(value)), percentEncode(value), masked(value));
    // The cut comes after the masking. Done first, it could split a secret at the 200th character,
    // and the remaining half would no longer match.
    return reply.substr(0, longestTracedReply);
}

} // namespace

void ZelkinApiConnector::connect(const std::string& appId, const std::string& token, const ZelkinFaceBookUser& player,
                                 Success success, Error error) {
    // A missing email or name is sent as an empty field, not left out.
    post(playerPath(CONNECT, appId, player),
         {{"email", player.email.value_or("")}, {"name", player.name.value_or("")}, {"token", token}},
         std::move(success), std::move(error));
}

void ZelkinApiConnector::save(const std::string& appId, const std::string& /*token*/, const ZelkinFaceBookUser& player,
                              const Json& savedData, Success success, Error error) {
    post(playerPath(SAVE, appId, player), {{"data", writeJson(savedData)}, {"os", osName()}}, std::move(success),
         std::move(error));
}

void ZelkinApiConnector::getFriendsData(const std::string& appId, const std::string& /*token*/,
                                        const ZelkinFaceBookUser& player, const std::vector<std::string>& friendsList,
                                        Success success, Error error) {
    std::vector<std::string> ids;
    ids.reserve(friendsList.size());
    // Each id is encoded by itself, so that a character such as "&" inside one cannot end the
    // query parameter.
    for (const std::string& id : friendsList)
        ids.push_back(percentEncode(id));
    const std::string pattern = replaceFirst(std::string(GET_FRIENDS_DATA), FRIENDS_LIST, concat("friends=", ids));
    post(playerPath(pattern, appId, player), {}, std::move(success), std::move(error));
}

void ZelkinApiConnector::activateNatififivation(const std::string& appId, const std::string& regId,
                                                const std::string& title, const std::string& message, double delay,
                                                Success success, Error error) {
    const Form form{{"device_id", regId}, {"os", osName()},         {"title", title},
                    {"message", message}, {"delay", toText(delay)}, {"app_id", appId}};
    // This path has no placeholders, so it is sent as it stands and the app id travels in the
    // form.
    post(std::string(ACTIVATE_NATIFICATION), form, std::move(success), std::move(error));
}

void ZelkinApiConnector::deactivateAllNatififivation(const std::string& appId, const std::string& regId,
                                                     Success success, Error error) {
    post(std::string(DEACTIVATE_ALL_NATIFICATIONS), {{"device_id", regId}, {"app_id", appId}}, std::move(success),
         std::move(error));
}

void ZelkinApiConnector::post(const std::optional<std::string>& path, const Form& form, Success success, Error error) {
    const auto fail = [error = std::move(error)] { answer(error, requestError); };
    if (!path) {
        // The error is put off even though it is known already, so that the callback does not run
        // before the caller's own call has returned.
        runtime().after(*this, 0, fail);
        return;
    }
    const std::string address = runtime().serverAddress("playerServer", "/api" + *path);
    trace(address);
    for (const auto& [name, value] : form)
        trace("Params:", name, isSecret(name) ? masked(value) : std::string_view(value));

    // The form is copied because the reply comes after post has returned and its secrets are still
    // needed for masking.
    const auto finish = [form, fail, success = std::move(success)](const UrlReply& reply) {
        trace("HTTP status", reply.status);
        if (!reply.bytes) {
            // The status is only traced; the bytes decide. No bytes is an error, a blank body is a
            // success with an empty object, and text that is not JSON is an error.
            fail();
        } else if (const Json parsed = trim(*reply.bytes).empty() ? Json::object() : parseJson(*reply.bytes);
                   parsed.is_discarded()) {
            trace("request error parse", withoutSecrets(*reply.bytes, form), "is not JSON");
            fail();
        } else {
            answer(success, parsed);
        }
    };
    runtime().load(*this, {.address = address, .post = true, .form = form}, finish);
}

} // namespace scurrabel
