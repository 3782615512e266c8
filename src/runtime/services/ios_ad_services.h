#pragma once

#include "runtime/extension.h"

#include <memory>

namespace scurrabel {

enum class BannerEdge { Top, Bottom };

/// The banner for a position number: 0 is none, 1 the top and any other the bottom.
constexpr unsigned noBannerPosition = 0;
constexpr unsigned topBannerPosition = 1;
constexpr BannerEdge bannerEdgeAt(unsigned position) {
    return position == topBannerPosition ? BannerEdge::Top : BannerEdge::Bottom;
}

/// The advertisements of iOS itself. Setting one up may throw.
class SystemAdService : public Extension {
public:
    static constexpr std::string_view NAME = "SystemAds";

    enum class ContentSize { Portrait, Landscape, PortraitAndLandscape };

    static constexpr std::string_view BANNER_LOADED = "bannerLoaded";
    static constexpr std::string_view BANNER_FAILED = "bannerFailed";
    /// The data is a `bool`: whether the action leaves the application.
    static constexpr std::string_view BANNER_ACTION_BEGIN = "bannerActionBegin";
    static constexpr std::string_view BANNER_ACTION_FINISHED = "bannerActionFinished";
    static constexpr std::string_view INTERSTITIAL_LOADED = "interstitialLoaded";
    static constexpr std::string_view INTERSTITIAL_FAILED = "interstitialFailed";
    static constexpr std::string_view INTERSTITIAL_ACTION_BEGIN = "interstitialActionBegin";
    static constexpr std::string_view INTERSTITIAL_ACTION_FINISHED = "interstitialActionFinished";

    /// Called once, before anything else.
    virtual void start() = 0;
    virtual bool isAvailable() const = 0;
    virtual void createBanner(BannerEdge edge, ContentSize size) = 0;
    virtual void setBannerVisible(bool visible, bool animated) = 0;
    virtual void destroyBanner() = 0;
    virtual bool hasInterstitials() const = 0;
    virtual void loadInterstitial(bool showOnceLoaded) = 0;
};

/// A banner or a full-screen advertisement for the native stage.
class StageAd : public EventDispatcher {
public:
    static constexpr std::string_view ACTION_START = "actionStart";
    static constexpr std::string_view ACTION_COMPLETE = "actionComplete";
    /// Of a full-screen advertisement only.
    static constexpr std::string_view LOAD_FAILED = "loadFailed";
    static constexpr std::string_view UNLOAD = "unload";

    virtual void setOnStage(bool onStage) = 0;
};

/// Making or placing an advertisement may throw.
class StageAdService : public Extension {
public:
    static constexpr std::string_view NAME = "StageAds";

    virtual bool supportsBanners() const = 0;
    virtual std::shared_ptr<StageAd> createBanner(BannerEdge edge) = 0;
    virtual std::shared_ptr<StageAd> createFullScreenAd() = 0;
};

} // namespace scurrabel
