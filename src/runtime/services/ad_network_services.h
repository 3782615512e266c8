#pragma once

#include "runtime/extension.h"

#include <optional>
#include <string>

namespace scurrabel {

/// An advertising network of banners and full-screen pictures, drawn over the native stage. Any call may throw.
class InterstitialAdService : public Extension {
public:
    static constexpr std::string_view NAME = "InterstitialAds";

    enum class BannerSize { Standard, Large };

    static constexpr std::string_view LOADED = "loaded";
    /// A shown interstitial ends in one of these three; a load that fails ends in the first.
    static constexpr std::string_view FAILED = "failed";
    static constexpr std::string_view CLOSED = "closed";
    static constexpr std::string_view LEFT_APPLICATION = "leftApplication";

    virtual void start(const std::optional<std::string>& appId) = 0;
    virtual void setUpBanner(const std::string& unitId, BannerSize size) = 0;
    virtual void disposeBanner() = 0;
    virtual void setUpInterstitial(const std::string& unitId) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
};

/// An advertising network of full-screen videos.
class VideoAdService : public Extension {
public:
    static constexpr std::string_view NAME = "VideoAds";

    /// A shown video ends in one of these.
    static constexpr std::string_view COMPLETED = "completed";
    static constexpr std::string_view SKIPPED = "skipped";
    static constexpr std::string_view FAILED = "failed";

    virtual bool isSupported() const = 0;
    virtual void setGameId(const std::string& gameId) = 0;
    virtual bool isVideoReady() const = 0;
    virtual void showVideo() = 0;
};

} // namespace scurrabel
