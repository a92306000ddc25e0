// IAdNetworkWrapper: what the ads manager asks of an advertising network. The
// manager owns the wrapper it installs and calls it on the main thread only.
#pragma once

namespace ZUM::Services::Ads {

class IAdNetworkWrapper {
  public:
    virtual ~IAdNetworkWrapper() = default;

    /// Starts the network.
    virtual void Init() = 0;
    /// Detaches from the network's callbacks.
    virtual void ResetWrapper() = 0;
    /// The user's consent to personalised advertising.
    virtual void SetConsent(bool consent) = 0;
    /// The application was paused (true) or resumed (false).
    virtual void ApplicationPaused(bool pause) = 0;
    virtual void RewardedAdShow() = 0;
    virtual void RewardedAdFetch() = 0;
    virtual bool RewardedAdReady() = 0;
    virtual void InterstitialAdShow() = 0;
    virtual void InterstitialAdPreload() = 0;
    virtual bool InterstitialAdReady() = 0;
    virtual void BannerCreate() = 0;
    virtual void BannerDisplay() = 0;
    virtual void BannerHide() = 0;
};

}  // namespace ZUM::Services::Ads
