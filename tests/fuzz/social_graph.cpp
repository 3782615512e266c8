// The social graph's replies: the player's profile, a page of friends, and an error.
#include "framework/addons.h"
#include "framework/extensions/face_book_interface.h"
#include "fuzz/fuzzed_program.h"

using namespace scurrabel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    FuzzedProgram program({.socialNetwork = true});
    SignedInNetwork& network = *program.network();
    IZelkinFaceBookInterface& client = addons().facebook();
    client.init("app");
    client.login();
    network.dispatchEventWith(SocialNetworkService::LOGIN_DONE);
    // Here the input plays the player's profile. It may not yield one, so `me` is checked before
    // its picture is asked for.
    network.dispatchEventWith(SocialNetworkService::GRAPH_RESPONSE, false, reply);
    if (const auto& me = client.me())
        me->getPicture(50);
    // The same bytes come first as a response and then as an error.
    for (const std::string_view answer : {SocialNetworkService::GRAPH_RESPONSE, SocialNetworkService::GRAPH_ERROR}) {
        int answers = 0;
        client.getFriendsInfo(
            "/me/friends", [&](const auto&) { ++answers; }, [&](const std::string&) { ++answers; });
        network.dispatchEventWith(answer, false, reply);
        // A second answer to the same request. It may end a request that the first left open, but
        // must not call back again after one that was already answered; hence at most one answer
        // is allowed, and none is accepted.
        network.dispatchEventWith(SocialNetworkService::GRAPH_ERROR, false, std::string("{}"));
        program.settle();
        if (answers > 1)
            __builtin_trap();
    }
    return 0;
}
