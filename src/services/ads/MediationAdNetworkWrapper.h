// MediationAdNetworkWrapper: drives the engine's ad-mediation SDK
// (engine/sdk/AdMediationSdk.h; in this build the local test ad network).
//
// Init makes sure the SDK's dispatcher component is in the scene (a new
// object under the ads manager's object when there is none), sets consent,
// initialises the SDK with the "mediation" key and subscribes to every
// callback; ResetWrapper unsubscribes. The callbacks arrive on the main
// thread, through the dispatcher, and each writes its console line.
//
// The rewarded advert in progress is recorded in adResult: NotReady (asked to
// show, not opened yet), Invalid (opened, nothing decided; also idle),
// Completed (granted), Failed (the show failed). The close hands the record to
// the ads manager; an advert closed with nothing decided was left before its
// end and is reported as Skipped, so whoever waits for it hears the end.
// While an advert covers the screen every playing sound channel is paused
// (SoundsMuteAllowed).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Lifetime.h"
#include "engine/sdk/AdMediationSdk.h"
#include "services/ads/AdNetworkWrapperBase.h"

namespace engine {
class GameObject;
}

namespace ZUM::Services::Ads {

class MediationAdNetworkWrapper : public AdNetworkWrapperBase {
  public:
    static constexpr std::string_view MEDIATION_API_KEYNAME = "mediation";
    static constexpr std::string_view DISPATCHER_OBJECT = "AdMediationEvents";
    /// Pause every sound channel while an advert is open.
    static inline bool SoundsMuteAllowed = true;

    /// `owner`: the object the dispatcher object goes under when one is needed.
    MediationAdNetworkWrapper(engine::sdk::AdMediationSdk& sdk, engine::GameObject* owner);
    ~MediationAdNetworkWrapper() override;

    RewardedAdResult adResult = RewardedAdResult::Invalid;

    void Init() override;
    void ResetWrapper() override;
    void SetConsent(bool consent) override;
    void ApplicationPaused(bool pause) override;
    void RewardedAdShow() override;
    void RewardedAdFetch() override {}
    bool RewardedAdReady() override;
    void InterstitialAdShow() override;
    void InterstitialAdPreload() override;
    bool InterstitialAdReady() override;
    void BannerCreate() override;
    void BannerDisplay() override;
    void BannerHide() override;

    /// The callbacks are subscribed (between Init and ResetWrapper).
    bool Subscribed() const { return !connections_.empty(); }

  private:
    void EnsureDispatcher();
    void Subscribe();
    void OpenedNotReadyBecomesInvalid();
    static void PauseSounds();
    static void ResumeSounds();

    void OnInterstitialShowFailed(const engine::sdk::AdError& error);
    void OnInterstitialClosed();
    void OnRewardedOpened();
    void OnRewardedClosed();
    void OnRewardedAvailabilityChanged(bool available);
    void OnRewardedGranted(const std::string& placement);
    void OnRewardedShowFailed(const engine::sdk::AdError& error);

    engine::sdk::AdMediationSdk& sdk_;
    engine::Ref<engine::GameObject> owner_;
    std::vector<engine::ScopedConnection> connections_;
};

}  // namespace ZUM::Services::Ads
