#pragma once

#include "framework/extensions/service_tools.h"
#include "runtime/parse.h"

#include <limits>

namespace scurrabel {

/// Decides whether a full-screen advertisement may be shown now, and from which of the two networks. Its settings
/// come from the server, once a run; without them it refuses every request.
class ZelkinInterstitialModule : public EventDispatcher {
public:
    static ZelkinInterstitialModule& instance() { return Program::singleton<ZelkinInterstitialModule>(); }

    /// On the device runtime, loads the settings and then starts the networks.
    void init();
    /// False when the last advertisement is too recent. The handler hears whether one was shown, perhaps at once.
    bool showInterstitial(const OutcomeHandler& handler = {});

private:
    friend class Program;
    ZelkinInterstitialModule() = default;

    /// `show` is a network's weight in the draw for the first turn.
    struct InterstitialNetwork {
        std::optional<std::string> appID;
        std::optional<std::string> keyBanner;
        std::optional<std::string> keyFullScreen;
        double show = 0;
    };
    struct VideoNetwork {
        std::string gameID;
        double show = 0;
    };

    void readSettings(const pugi::xml_node& full);
    void startNetworks();

    /// The least time between two advertisements, in milliseconds. No request passes one that is not a number.
    double _delay = std::numeric_limits<double>::quiet_NaN();
    /// When the last advertisement that was shown was asked for.
    double _currTime = 0;
    InterstitialNetwork _admobObj;
    VideoNetwork _unity3dObj;
};

} // namespace scurrabel
