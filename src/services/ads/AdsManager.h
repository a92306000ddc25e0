// AdsManager: the advertising policy. It decides when an interstitial may be
// shown (steps counted per call, a cooldown after the last advert, force
// types, placement masks), starts rewarded adverts and carries their result
// back to whoever asked, and creates, shows and hides the banner. It talks to
// the network only through its wrapper (IAdNetworkWrapper) and takes its
// limits from the AdsConfig it adds to its own object. Analytics hears of
// every interstitial decision; console lines carry "ZUM.Ads ".
//
// Time: the cooldown is measured on the engine's monotonic real-time clock
// (seconds since start-up), so changing the device clock cannot shorten or
// stretch it and a headless run gives the same adverts every time.
//
// Rewarded flow: ShowRewardedAd(callback) starts a routine that sets the
// result slot to Invalid and waits, checking once per frame, until the wrapper
// writes another result (RewardedAdCallback); one frame later the callback gets
// it (once), the interstitial cooldown and steps restart and the next rewarded
// advert is fetched. A second show while one waits replaces the callback; both
// routines deliver, only the first finds a callback.
//
// Lifetime: a Manager. Preparation adds AdsConfig, makes the wrapper that
// AdsSetup names (by default the mediation wrapper) and installs it, preloads
// an interstitial, starts the cooldown and creates the banner. The manager
// owns the wrapper. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/Manager.h"
#include "engine/core/Lifetime.h"
#include "services/ads/AdPlacementFlags.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/IAdNetworkWrapper.h"
#include "services/ads/InterstitialSteps.h"
#include "services/ads/RewardedAdResult.h"

namespace ZUM::Managers {

class AdsManager : public Manager<AdsManager> {
    VANTLE_COMPONENT(AdsManager)
  public:
    using RewardedAdResult = Services::Ads::RewardedAdResult;
    using ResultCallback = std::function<void(RewardedAdResult)>;

    static constexpr std::string_view MEDIATION_APIKEY_NAME = "mediation";
    static constexpr std::string_view CONSOLE_PREFIX = "ZUM.Ads ";
    static constexpr std::string_view REWARDED_BUTTON_UPDATE = "RewardedButtonUpdate";

    AdsManager() = default;
    /// A copy is a new manager: no wrapper, no configuration, nothing waiting.
    AdsManager(const AdsManager& other);
    ~AdsManager() override;

    // --- state ---
    engine::Ref<Services::Ads::AdsConfig> adsConfig;
    ResultCallback resultCallback;
    RewardedAdResult adResult = RewardedAdResult::Invalid;
    /// Seconds of the engine's real-time clock at the last advert; -1 until prepared.
    double interstitialLastShowTime = -1;
    Services::Ads::InterstitialSteps interstitialSteps{1, 0};
    bool bannerCreated = false;
    bool rewardedAdReady = false;
    bool rewardedVideoFetching = false;

    Services::Ads::IAdNetworkWrapper* AdNetworkWrapper() const { return adNetworkWrapper.get(); }

    // --- set-up ---
    /// Stores the wrapper (detaching the one installed before), calls its Init(), then
    /// finishes preparing (steps, preload, cooldown start, banner).
    void InitAdNetworkWrapper(std::unique_ptr<Services::Ads::IAdNetworkWrapper> wrapper);
    void SetConsent(bool consent);
    void UpdateConfigs(std::string_view json);
    /// When the network is back: fetch what is not ready.
    void NetworkStatusChanged(bool status);
    /// CONSOLE_PREFIX + message to the developer console.
    static void LogToConsole(std::string_view message);

    // --- rewarded ---
    bool RewardedAdReady() const;
    static bool PlayerRewardedAdsEnabled() { return true; }
    bool RewardedPlacementAllowed(Services::Ads::RewardedPlacementFlags placement) const;
    void ShowRewardedAd() { ShowRewardedAd(ResultCallback{}); }
    void ShowRewardedAd(ResultCallback callback);
    /// The wrapper's result slot.
    void RewardedAdCallback(RewardedAdResult result) { adResult = result; }
    engine::Routine RewardedCallbackListenerCoroutine();
    void SetRewardedAdReady(bool state);

    // --- interstitial ---
    void SetInterstitialStepsReady() { interstitialSteps.SetReady(); }
    static bool PlayerInterstitialAdsEnabled();
    bool InterstitialPlacementAllowed(Services::Ads::InterstitialPlacementFlags placement) const;
    bool InterstitialAdReady() const;
    void ShowInterstitialPlacement(Services::Ads::InterstitialPlacementFlags placement,
                                   Services::Ads::ForceType force);

    // --- banner ---
    static bool PlayerBannerAdsEnabled();
    void BannerCreateNew();
    void BannerDisplay();
    void BannerHide();
    void BannerCreateAndDisplay();
    bool BannerHideIfNeeded();

    void OnApplicationPause(bool paused) override;

  protected:
    void Prepare() override;

  private:
    void AfterPrepare();
    /// Seconds on the engine's real-time clock.
    static double Now();
    bool CooldownPassed() const;
    void ShowInterstitial(Services::Ads::InterstitialPlacementFlags placement);
    engine::Routine DeliverRewardedResult(RewardedAdResult result);
    Services::Ads::AdsConfig* Config() const { return adsConfig.Get(); }

    std::unique_ptr<Services::Ads::IAdNetworkWrapper> adNetworkWrapper;
};

}  // namespace ZUM::Managers
