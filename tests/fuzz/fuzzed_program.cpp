#include "fuzz/fuzzed_program.h"

#include "display/native_stage.h"
#include "framework/configuration.h"
#include "framework/framework.h"
#include "host/services/local_services.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

constexpr int framesToSettle = 30;
constexpr std::string_view settings =
    R"({"assetServer": "https://fuzz.example", "advertisingServer": "https://fuzz.example",
        "playerServer": "https://fuzz.example", "socialGraphAddress": "https://graph.fuzz.example/"})";

/// Answers at once, as a network that is done would.
class Answered : public Transfer {
public:
    explicit Answered(UrlReply reply) : _reply(std::move(reply)) {}
    // Never returns an empty optional, so a transfer is over at its first poll.
    std::optional<UrlReply> poll() override { return _reply; }

private:
    UrlReply _reply;
};

class OneReply : public Network {
public:
    OneReply(std::string_view input, std::string_view replyTo) : _input(input), _replyTo(replyTo) {}

    std::unique_ptr<Transfer> start(const UrlRequest& request) override {
        // The empty `_replyTo` needs its own test, as `find` would report a match in every
        // address. An input over the request's size limit is answered like an unmatched address,
        // with a default reply.
        const bool answered = !_replyTo.empty() && request.address.find(_replyTo) != std::string::npos &&
                              _input.size() <= request.sizeLimit;
        return std::make_unique<Answered>(answered ? UrlReply{std::string(_input), 200} : UrlReply{});
    }

private:
    std::string_view _input;
    std::string_view _replyTo;
};

/// Each store file, and its previous copy, holds the input until it is written.
class StoresOfInput : public MemoryStorage {
public:
    explicit StoresOfInput(std::string_view input) : _input(input) {}

    bool exists(const std::string& name) override { return MemoryStorage::exists(materialise(name)); }
    std::optional<std::string> read(const std::string& name) override { return MemoryStorage::read(materialise(name)); }
    bool write(const std::string& name, std::string_view bytes) override {
        return MemoryStorage::write(materialise(name), bytes);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return MemoryStorage::rename(materialise(from), materialise(to));
    }

private:
    // Puts the input under a store's name the first time that name is used. `_seen` keeps it from
    // coming back: once `a.json` has been renamed to `a.json.previous`, a read of `a.json` finds
    // it gone.
    const std::string& materialise(const std::string& name) {
        const bool isStore = name.ends_with(".json") || name.ends_with(".json.previous");
        if (isStore && _seen.insert(name).second)
            files.emplace(name, _input);
        return name;
    }

    std::string_view _input;
    std::set<std::string> _seen;
};

} // namespace

FuzzedProgram::FuzzedProgram(const Options& options) {
    HeadlessOptions host{.log = [](const std::string&) {}};
    host.network = std::make_shared<OneReply>(options.input, options.replyTo);
    if (options.asStores)
        host.storage = std::make_shared<StoresOfInput>(options.input);
    host.embedded = embeddedFiles();
    // Replaces the embedded settings, so that the services have server addresses to ask.
    host.embedded["settings.json"] = settings;
    _simulation.emplace(std::move(host));

    addLocalServices();
    if (options.socialNetwork) {
        _network = make<SignedInNetwork>();
        runtime().addExtension<SocialNetworkService>(_network);
    }
    runtime().setPackageLoaded(1);
    framework().setResolution({0, 0, 1364, 768});
    framework().ini({.stage = &nativeStage(),
                     .application = parseXml(runtime().embedded("application.xml")),
                     .formsDescription = parseXml("<forms/>")});
    settle();
}

void FuzzedProgram::settle() {
    _simulation->frames(framesToSettle);
}

} // namespace scurrabel
