// EmptyAdNetworkWrapper: the wrapper of runs without adverts (--ads none):
// every operation does nothing, nothing is ever ready and no callback comes.
#pragma once

#include "services/ads/AdNetworkWrapperBase.h"

namespace ZUM::Services::Ads {

class EmptyAdNetworkWrapper : public AdNetworkWrapperBase {
  public:
    void Init() override {}
    void ResetWrapper() override {}
    void SetConsent(bool) override {}
    void ApplicationPaused(bool) override {}
    void RewardedAdShow() override {}
    void RewardedAdFetch() override {}
    bool RewardedAdReady() override { return false; }
    void InterstitialAdShow() override {}
    void InterstitialAdPreload() override {}
    bool InterstitialAdReady() override { return false; }
    void BannerCreate() override {}
    void BannerDisplay() override {}
    void BannerHide() override {}
};

}  // namespace ZUM::Services::Ads
