/*
 * Carries advert requests to one owned network wrapper and results back to the requester. Prepare
 * comes first: it adds the configuration, then InitAdNetworkWrapper stores the wrapper and
 * AfterPrepare starts the counters. Interstitial and banner requests pass the configuration before
 * they reach the wrapper. A rewarded result travels through the adResult slot, which one routine
 * watches before a second delivers it. Both kinds share interstitialLastShowTime and
 * interstitialSteps, so a rewarded advert also delays the next interstitial.
 */
#include "services/ads/AdsManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdMediationSdk.h"
#include "services/EventManager.h"
#include "services/console/ConsoleManager.h"
#include "services/ads/AdsSetup.h"
#include "services/ads/MediationAdNetworkWrapper.h"
#include "services/analytics/AnalyticsManager.h"

namespace ZUM::Managers {

using namespace Services::Ads;

namespace {

constexpr std::string_view PLACEMENT_PARAMETER = "placementAd";

// Null while no engine is current; callers treat that like a setup with nothing filled in.
AdsSetup* Setup() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->Service<AdsSetup>() : nullptr;
}

}  // namespace

// Only the base is copied. The other members start from their initialisers, as the wrapper has a
// single owner and cannot be shared.
AdsManager::AdsManager(const AdsManager& other) : Manager<AdsManager>(other) {}

AdsManager::~AdsManager() {
    // The wrapper is detached while it still exists; the member's own destruction follows.
    if (adNetworkWrapper) adNetworkWrapper->ResetWrapper();
}

// Reads 0 when no engine is current.
double AdsManager::Now() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Clock().unscaledTime : 0;
}

void AdsManager::LogToConsole(std::string_view message) {
    // The debug log keeps every line; the developer console shows them while it exists.
    const std::string line = std::string(CONSOLE_PREFIX) + std::string(message);
    engine::log::Debug(line);
    ConsoleManager::Log(line);
}

void AdsManager::Prepare() {
    // Added before the wrapper is installed, because AfterPrepare takes the step count from it.
    adsConfig = engine::Ref<AdsConfig>(&Object().AddComponent<AdsConfig>());
    std::unique_ptr<IAdNetworkWrapper> wrapper;
    if (AdsSetup* setup = Setup(); setup && setup->makeWrapper)
        wrapper = setup->makeWrapper(Object());
    // Covers both an unset factory and one that returned null.
    if (!wrapper) {
        auto& sdk = GetScene().GetEngine().Service<engine::sdk::AdMediation>().Sdk();
        wrapper = std::make_unique<MediationAdNetworkWrapper>(sdk, &Object());
    }
    InitAdNetworkWrapper(std::move(wrapper));
}

void AdsManager::InitAdNetworkWrapper(std::unique_ptr<IAdNetworkWrapper> wrapper) {
    if (!wrapper) return;
    // The old wrapper must be reset before the assignment below destroys it.
    if (adNetworkWrapper) adNetworkWrapper->ResetWrapper();
    adNetworkWrapper = std::move(wrapper);
    // Runs after the wrapper is stored, so that code reached from Init() already finds it through
    // AdNetworkWrapper().
    adNetworkWrapper->Init();
    AfterPrepare();
}

// Uses the wrapper without a null check, so it may only be called once one is installed.
void AdsManager::AfterPrepare() {
    const AdsConfig* config = Config();
    interstitialSteps = InterstitialSteps(config ? config->interstitialConfig.Steps() : 1, 0);
    adNetworkWrapper->InterstitialAdPreload();
    // Counts preparation as an advert, so the first interstitial also waits out the cooldown
    // unless it is fully forced.
    interstitialLastShowTime = Now();
    BannerCreateNew();
    LogToConsole("Prepared");
}

void AdsManager::SetConsent(bool consent) {
    // Nothing is remembered without a wrapper, so consent has to be passed on after one is
    // installed.
    if (adNetworkWrapper) adNetworkWrapper->SetConsent(consent);
}

void AdsManager::UpdateConfigs(std::string_view json) {
    if (AdsConfig* config = Config()) config->UpdateConfigs(json);
}

void AdsManager::NetworkStatusChanged(bool status) {
    // Losing the network needs no action; only its return starts requests.
    if (!status || !adNetworkWrapper) return;
    if (!adNetworkWrapper->RewardedAdReady()) adNetworkWrapper->RewardedAdFetch();
    if (!adNetworkWrapper->InterstitialAdReady()) adNetworkWrapper->InterstitialAdPreload();
}

// --- rewarded ---

bool AdsManager::RewardedAdReady() const {
    const AdsConfig* config = Config();
    return config && config->rewardedConfig.Enabled() && adNetworkWrapper &&
           adNetworkWrapper->RewardedAdReady();
}

bool AdsManager::RewardedPlacementAllowed(RewardedPlacementFlags placement) const {
    const AdsConfig* config = Config();
    // none needs its own test: it has no bits, so the mask check (places & 0) == 0 would allow it.
    if (placement == RewardedPlacementFlags::none || !config) return false;
    return config->rewardedConfig.PlacementAllowed(static_cast<std::int32_t>(placement));
}

// Asks neither readiness nor placement; RewardedAdReady and RewardedPlacementAllowed are separate
// questions for the caller.
void AdsManager::ShowRewardedAd(ResultCallback callback) {
    LogToConsole("ShowRewardedAd");
    // The listener clears the result slot, so it is started before the wrapper is asked to show.
    // Clearing after the wrapper had written would erase the result and leave the routine waiting.
    StartRoutine(RewardedCallbackListenerCoroutine());
    resultCallback = std::move(callback);
    AnalyticsManager::LeaveBreadcrumb("RewardedAdShow");
    if (adNetworkWrapper) adNetworkWrapper->RewardedAdShow();
    EventManager::TriggerGuiEvent(REWARDED_BUTTON_UPDATE);
}

engine::Routine AdsManager::RewardedCallbackListenerCoroutine() {
    adResult = RewardedAdResult::Invalid;
    co_await engine::WaitUntil{[this] { return adResult != RewardedAdResult::Invalid; }};
    // The result is passed by value, so a new show that clears the slot during the next frame
    // cannot change what is delivered.
    StartRoutine(DeliverRewardedResult(adResult));
}

engine::Routine AdsManager::DeliverRewardedResult(RewardedAdResult result) {
    co_await engine::NextFrame{};
    const std::string name(RewardedAdResultName(result));
    AnalyticsManager::LeaveBreadcrumb("RewardedAdReturn " + name);
    // Restarted before the callback, so an interstitial requested from inside it meets a running
    // cooldown.
    interstitialLastShowTime = Now();
    if (resultCallback) {
        // Taken first: the callback may start the next advert with a callback of its own.
        ResultCallback callback = std::move(resultCallback);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly; a
        // second waiting routine then finds no callback.
        resultCallback = nullptr;
        engine::CallSafely("rewarded advert callback", [&] { callback(result); });
    }
    LogToConsole("rewarded callback - " + name);
    // Comes after the callback, so steps counted during it are cleared as well.
    interstitialSteps.Reset();
    if (!rewardedVideoFetching && adNetworkWrapper) adNetworkWrapper->RewardedAdFetch();
}

void AdsManager::SetRewardedAdReady(bool state) {
    // Set before the event, so its handlers read the new state.
    rewardedAdReady = state;
    EventManager::TriggerGuiEvent(REWARDED_BUTTON_UPDATE);
    rewardedVideoFetching = false;
}

// --- interstitial ---

bool AdsManager::PlayerInterstitialAdsEnabled() {
    AdsSetup* setup = Setup();
    // An unset function means no save manager, and so no interstitials.
    return setup && setup->saveManagerExists && setup->saveManagerExists();
}

bool AdsManager::InterstitialPlacementAllowed(InterstitialPlacementFlags placement) const {
    const AdsConfig* config = Config();
    if (placement == InterstitialPlacementFlags::none || !config) return false;
    return config->interstitialConfig.PlacementAllowed(static_cast<std::int32_t>(placement));
}

// Answers for the wrapper alone; configuration, placement and cooldown are checked in
// ShowInterstitialPlacement.
bool AdsManager::InterstitialAdReady() const {
    return adNetworkWrapper && adNetworkWrapper->InterstitialAdReady();
}

bool AdsManager::CooldownPassed() const {
    const AdsConfig* config = Config();
    const float cooldown = config ? config->interstitialConfig.cooldown : 0;
    // Whole seconds are compared with a strict "greater than": with a cooldown of 30, 30.9 seconds
    // floor to 30 and fail, and 31 is the first to pass.
    const double wholeSeconds = std::floor(Now() - interstitialLastShowTime);
    return wholeSeconds > cooldown;
}

void AdsManager::ShowInterstitialPlacement(InterstitialPlacementFlags placement, ForceType force) {
    LogToConsole("InterstitialAdCounterStep");
    const AdsConfig* config = Config();
    // Returns before the step is counted, so calls for a disabled kind or placement do not bring
    // the next interstitial closer.
    if (!config || !config->interstitialConfig.Enabled() ||
        !InterstitialPlacementAllowed(placement))
        return;
    interstitialSteps.Inc();
    // forceFull skips both tests, while forceSteps still needs the cooldown: 20 seconds into a
    // cooldown of 30 it is not due. Being due is not enough, as the wrapper must also have an
    // advert ready.
    const bool due =
        force == ForceType::forceFull ||
        (CooldownPassed() && (force == ForceType::forceSteps || interstitialSteps.ConditionMet()));
    const std::string name = PlacementName(placement);
    if (due && InterstitialAdReady()) {
        ShowInterstitial(placement);
    } else if (due) {
        // The steps stay counted, so the next call tries again.
        AnalyticsManager::LogEvent("ev_interstitial_failed", std::string(PLACEMENT_PARAMETER),
                                   name);
    } else {
        AnalyticsManager::LogEvent("ev_interstitial_notready", std::string(PLACEMENT_PARAMETER),
                                   name);
    }
}

// Relies on the caller having checked InterstitialAdReady(), which also proves that the wrapper
// exists.
void AdsManager::ShowInterstitial(InterstitialPlacementFlags placement) {
    LogToConsole("ShowInterstitialAd");
    // Cooldown and steps restart when the show is requested, without waiting for an outcome from
    // the wrapper.
    interstitialLastShowTime = Now();
    interstitialSteps.Reset();
    AnalyticsManager::LogEvent("ev_interstitial_show", std::string(PLACEMENT_PARAMETER),
                               PlacementName(placement));
    AnalyticsManager::LeaveBreadcrumb("ShowInterstitialAd");
    adNetworkWrapper->InterstitialAdShow();
}

// --- banner ---

bool AdsManager::PlayerBannerAdsEnabled() {
    return PlayerInterstitialAdsEnabled();
}

void AdsManager::BannerCreateNew() {
    if (BannerHideIfNeeded() || !adNetworkWrapper) return;
    adNetworkWrapper->BannerCreate();
    // BannerHide() tests this flag, so the wrapper is not asked to hide a banner before one was
    // requested.
    bannerCreated = true;
}

void AdsManager::BannerDisplay() {
    if (BannerHideIfNeeded() || !adNetworkWrapper) return;
    adNetworkWrapper->BannerDisplay();
}

void AdsManager::BannerHide() {
    if (bannerCreated && adNetworkWrapper) adNetworkWrapper->BannerHide();
}

void AdsManager::BannerCreateAndDisplay() {
    // Both calls below repeat this check; leaving early keeps a disabled banner from being hidden
    // twice.
    if (BannerHideIfNeeded()) return;
    BannerCreateNew();
    BannerDisplay();
}

// Returns true when the banner is not allowed, after hiding it, so callers must stop. A missing
// configuration counts as not allowed.
bool AdsManager::BannerHideIfNeeded() {
    const AdsConfig* config = Config();
    if (config && config->bannerConfig.Enabled()) return false;
    BannerHide();
    return true;
}

void AdsManager::OnApplicationPause(bool paused) {
    if (adNetworkWrapper) adNetworkWrapper->ApplicationPaused(paused);
}

}  // namespace ZUM::Managers
