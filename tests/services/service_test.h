#pragma once

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/configuration.h"
#include "framework/framework.h"
#include "host/headless/simulation.h"
#include "host/native/curl_network.h"
#include "runtime/runtime.h"
#include "support/all_below.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <thread>

namespace scurrabel {

using Events = ZelkinGameFrameworkAddonsEvents;
using Texts = std::vector<std::string>;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Return;

/// The framework without forms, on a device whose servers are all one on loopback.
class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        options.storage = std::make_shared<MemoryStorage>();
        options.network = std::make_shared<CurlNetwork>();
        options.embedded = embeddedFiles();
        options.embedded["settings.json"] = _settings;
    }

    /// Starts the program, anew if it runs, with the same stores. `addServices` registers the extensions.
    void start() {
        simulation.reset();
        simulation.emplace(options);
        ZelkinTraceModule::instance().enableCategory(ZelkinTraceModule::SYSTEM);
        addServices();
        runtime().setPackageLoaded(1);
        framework().setResolution({0, 0, 1364, 768});
        framework().ini({.stage = &nativeStage(),
                         .application = parseXml(runtime().embedded("application.xml")),
                         .formsDescription = parseXml("<forms/>"),
                         .depositaries = depositaries});
        simulation->frames(5);
    }

    /// Runs frames and the server until the condition holds.
    [[nodiscard]] bool await(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            server.serve();
            simulation->frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    /// A scripted service that the next start registers.
    template <class Service>
    testing::NiceMock<Service>& provide() {
        const auto service = make<testing::NiceMock<Service>>();
        addServices = [earlier = addServices, service] {
            earlier();
            runtime().addExtension(service);
        };
        return *service;
    }

    /// Collects those events in `heard`.
    void hear(EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types)
            source.addEventListener(type, owner, [this, type] { heard.emplace_back(type); });
    }
    Texts takeHeard() { return std::exchange(heard, {}); }
    /// A handler whose answers are collected in `heard`.
    std::function<void(bool)> noteAnswer() {
        return [this](bool answer) { heard.push_back(toText(answer)); };
    }

    int logged(std::string_view text) const { return simulation->host.timesLogged(text); }
    static Stage& gpuStage() { return addons().glimmet()->stage(); }
    void press(const DisplayObject& object) { simulation->tap(object.getBounds(nullptr).centre()); }

    LoopbackServer server;
    HeadlessOptions options;
    std::function<void()> addServices = [] {};
    std::vector<DepositaryClass> depositaries;
    Owner owner;
    Texts heard;

private:
    std::string _settings = replaceAll(
        R"({"assetServer": "@", "advertisingServer": "@", "playerServer": "@", "socialGraphAddress": "https://graph.example/"})",
        "@", server.address);

protected:
    /// Last, so that the program ends before all that it refers to.
    std::optional<Simulation> simulation;
};

} // namespace scurrabel
