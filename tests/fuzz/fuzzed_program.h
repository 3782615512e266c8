#pragma once

#include "host/headless/simulation.h"
#include "runtime/services/social_network_service.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace scurrabel {

/// A device's social network that is always signed in; a reply is given with `dispatchEventWith`.
class SignedInNetwork : public SocialNetworkService {
public:
    void start(const std::string& /*appId*/) override {}
    void setGraphVersion(std::string_view /*version*/) override {}
    std::string keyHash() const override { return "hash"; }
    bool isSignedIn() const override { return true; }
    std::string accessToken() const override { return "token"; }
    void requestReadPermissions(const std::vector<std::string>& /*permissions*/) override {}
    void signOut() override {}
    void graphRequest(const std::string& /*path*/) override {}
    bool invite(const std::string& /*url*/, const std::string& /*imageUrl*/, InviteHandler /*handler*/) override {
        return false;
    }
    bool shareLink(const LinkShare& /*link*/) override { return false; }
    void logEvent(const std::string& /*name*/) override {}
};

/// The framework and its service modules, started on the headless host, whose outside world is one input: it is
/// the reply to every remote load whose address holds `replyTo`, and the content of every store file when
/// `asStores` is set. Every other load fails.
class FuzzedProgram {
public:
    struct Options {
        std::string_view input;
        std::string_view replyTo;
        bool asStores = false;
        /// A social network that is signed in, and answers nothing by itself.
        bool socialNetwork = false;
    };

    explicit FuzzedProgram(const Options& options);

    /// Runs frames until no load is under way, or a few seconds have passed.
    void settle();

    Simulation& simulation() { return *_simulation; }
    /// Null unless the options asked for it.
    SignedInNetwork* network() const { return _network.get(); }

private:
    std::optional<Simulation> _simulation;
    std::shared_ptr<SignedInNetwork> _network;
};

} // namespace scurrabel

/// Each target defines it; libFuzzer calls it, and so does the replay of a corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
