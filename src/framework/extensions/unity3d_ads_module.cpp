/*
 * Shows videos through the registered `VideoAdService`, whose pointer is looked up once at
 * construction and may be null. `isSupport` tests that pointer, `isVideoReady` builds on it, and
 * `showIntersitial` goes on to the service only after both.
 */
#include "framework/extensions/unity3d_ads_module.h"

#include "framework/addons.h"
#include "runtime/services/ad_network_services.h"

namespace scurrabel {

ZelkinUnity3dAdsModule::ZelkinUnity3dAdsModule() : _u3d(runtime().extension<VideoAdService>()) {}

void ZelkinUnity3dAdsModule::init(const std::string& gameId) {
    if (_u3d && (addons().isIOs() || addons().isAndroid()) && !gameId.empty())
        _u3d->setGameId(gameId);
}

bool ZelkinUnity3dAdsModule::isSupport() const {
    return _u3d && _u3d->isSupported();
}

bool ZelkinUnity3dAdsModule::isVideoReady() const {
    return isSupport() && _u3d->isVideoReady();
}

void ZelkinUnity3dAdsModule::showIntersitial(const OutcomeHandler& handler) {
    if (!isVideoReady()) {
        answer(handler, false);
        return;
    }
    // Listening starts before the video does, and the first of these events ends the wait, so the
    // handler is answered at most once per showing.
    awaitOutcome(*_u3d, *this,
                 {{VideoAdService::COMPLETED, true}, {VideoAdService::SKIPPED, false}, {VideoAdService::FAILED, false}},
                 [handler](bool watched, const Event&) { answer(handler, watched); });
    _u3d->showVideo();
}

} // namespace scurrabel
