#pragma once

#include "runtime/program.h"
#include "runtime/services/ios_ad_services.h"

namespace scurrabel {

/// A banner or a full-screen advertisement on the native stage. It announces "iads_begin" and "iads_finished" in pairs.
class ZelkinOstvikIAdsModule : public EventDispatcher {
public:
    static ZelkinOstvikIAdsModule& instance() { return Program::singleton<ZelkinOstvikIAdsModule>(); }

    /// Position 0 is no banner, 1 the top and any other the bottom.
    void iniBannerAd(unsigned position);
    /// Whether the advertisement was placed.
    bool iniFullScreenAd();

    void hide();
    void show();
    /// Takes a shown banner off for a while, or puts it back; a hidden one stays hidden.
    void setTmpShow(bool shown);

private:
    friend class Program;
    ZelkinOstvikIAdsModule() = default;

    void placeBanner(bool onStage);
    void listenTo(StageAd& ad, std::initializer_list<std::string_view> endings);
    void setBegun(bool begun);

    std::shared_ptr<StageAd> _ads;
    std::shared_ptr<StageAd> _ads_intersitial;
    bool _bShow = true;
    bool _bBegin = false;
};

} // namespace scurrabel
