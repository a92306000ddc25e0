// The local test ad network: this build's ad-mediation SDK, what an
// advertising SDK's test mode is on a phone. It serves clearly labelled test
// adverts and never touches the network.
//
// - Loads: an interstitial loads when asked; a rewarded video loads by itself
//   after Init and again after each show; the banner loads when asked. Each
//   load takes its kind's loadSeconds of the engine's real-time clock and then
//   fills or not, by its fillRate (TestAdNetworkSettings.h). Outcomes are
//   spread evenly over the loads (a rate of 0.5 fills every second load), so
//   a headless run with the same input gives the same adverts. A rewarded load
//   that does not fill is tried again after the same delay.
// - A shown advert covers the whole screen above every GUI layer and takes
//   every touch (an object "TestAdvert" kept last among the scene's roots): a
//   "Test advert" title and a countdown. An interstitial's close button
//   ("AdClose") appears when the countdown ends. A rewarded video's close button
//   is there from the start: closing before the countdown ends closes it
//   without a reward; at the end the reward is granted and the advert waits
//   for the close.
// - A show that fails (showFailRate, or nothing loaded) reports show-failed;
//   for a rewarded video a close follows, as SDKs close their player.
// - The banner is a labelled strip ("TestBanner") at the bottom of the safe
//   area, shown while it is loaded and displayed.
//
// Everything it reports is posted and delivered by the dispatcher (see
// AdMediationSdk.h). Views are scene objects: they go with the scene, and the
// network reads them through Refs, so either may end first.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/TestAdNetworkSettings.h"

namespace engine {
class UiText;
}

namespace engine::sdk {

class LocalTestAdNetwork : public AdMediationSdk {
  public:
    static constexpr std::string_view ADVERT_OBJECT = "TestAdvert";
    static constexpr std::string_view BANNER_OBJECT = "TestBanner";
    static constexpr std::string_view CLOSE_BUTTON = "AdClose";
    static constexpr std::string_view REWARDED_PLACEMENT = "DefaultRewardedVideo";
    static constexpr int NO_FILL_CODE = 509;
    static constexpr int SHOW_FAILED_CODE = 520;

    explicit LocalTestAdNetwork(TestAdNetworkSettings settings = {});
    ~LocalTestAdNetwork() override;

    void SetConsent(bool consent) override { consent_ = consent; }
    void Init(const std::optional<std::string>& appKey) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitial_.loaded; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return rewarded_.loaded; }
    void ShowRewardedVideo() override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;

    void Update(Engine& engine) override;

    // --- what the test network shows (dump, tests) ---
    enum class Showing { Nothing, Interstitial, Rewarded };
    Showing CurrentAdvert() const { return showing_; }
    /// The banner strip is on the screen.
    bool BannerVisible() const;
    bool Initialized() const { return initialized_; }
    bool Consent() const { return consent_; }
    /// The rewarded advert on the screen has reached the end of its countdown.
    bool RewardGranted() const { return granted_; }
    const TestAdNetworkSettings& Settings() const { return settings_; }

    /// Closes the advert on the screen, as its close button does (nothing when the button
    /// is not there yet).
    void CloseAdvert();

  private:
    struct Load {
        bool loading = false;
        bool loaded = false;
        double dueAt = 0;
        float fillCredit = 0;
        float failCredit = 0;
    };
    /// Spreads outcomes of `rate` evenly: true on the loads where the credit reaches 1.
    static bool Spread(float rate, float& credit);
    double Now() const;
    void StartLoad(Load& load, const TestAdKindSettings& kind);
    void FinishLoads();
    void BuildAdvert(Showing kind);
    void UpdateAdvert();
    void UpdateBanner(Engine& engine);
    void KeepOnTop(GameObject& object, std::size_t fromTop);

    TestAdNetworkSettings settings_;
    bool initialized_ = false;
    bool consent_ = false;
    Load interstitial_, rewarded_, banner_;
    bool bannerDisplayed_ = false;

    Showing showing_ = Showing::Nothing;
    double shownAt_ = 0;
    bool granted_ = false;
    Ref<GameObject> advert_;
    Ref<GameObject> closeButton_;
    Ref<UiText> countdown_;
    Ref<UiText> hint_;
    Ref<GameObject> bannerView_;
    /// Lets the views' buttons reach the network only while it exists.
    std::shared_ptr<LocalTestAdNetwork*> self_;
};

}  // namespace engine::sdk
