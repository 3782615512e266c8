// The player server's replies to each of its posts.
#include "framework/addons.h"
#include "framework/extensions/api_connector.h"
#include "framework/extensions/structure/face_book_user.h"
#include "fuzz/fuzzed_program.h"

#include <nlohmann/json.hpp>

using namespace scurrabel;

// Sends five kinds of request that all get the input as their reply. Success and error raise the
// same counter, since either is a right end for arbitrary bytes; the trap catches a total that
// shows a lost or repeated answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedProgram program({.input = {reinterpret_cast<const char*>(data), size}, .replyTo = "/api/"});
    int answers = 0;
    const ZelkinApiConnector::Success success = [&](const Json& /*reply*/) { ++answers; };
    const ZelkinApiConnector::Error error = [&](const std::string&) { ++answers; };
    const ZelkinFaceBookUser player{Json{{"id", "7"}, {"name", "Ann"}}};
    ZelkinApiConnector& api = addons().apiConnector();
    api.connect("app", "token", player, success, error);
    api.save("app", "token", player, {{"level", 3}}, success, error);
    api.getFriendsData("app", "token", player, {"a", "b"}, success, error);
    api.activateNatififivation("app", "id", "title", "message", 1, success, error);
    api.deactivateAllNatififivation("app", "id", success, error);
    // The count is read only after these frames, so that answers which come later than the call
    // are included.
    program.settle();
    // Each request ends in exactly one of its callbacks.
    if (answers != 5)
        __builtin_trap();
    return 0;
}
