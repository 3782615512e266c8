#pragma once

#include "framework/extensions/service_tools.h"

namespace scurrabel {

class VideoAdService;

/// The mediator's network of videos.
class ZelkinUnity3dAdsModule : public EventDispatcher {
public:
    static ZelkinUnity3dAdsModule& instance() { return Program::singleton<ZelkinUnity3dAdsModule>(); }

    /// Does nothing for an empty id.
    void init(const std::string& gameId);
    bool isSupport() const;
    bool isVideoReady() const;
    /// The handler hears whether a video was watched to its end: at once when none is ready.
    void showIntersitial(const OutcomeHandler& handler = {});

private:
    friend class Program;
    ZelkinUnity3dAdsModule();

    VideoAdService* _u3d;
};

} // namespace scurrabel
