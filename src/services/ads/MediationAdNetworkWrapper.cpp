/*
 * Passes each request for an advert straight to the mediation SDK and learns what became of it
 * through the callbacks that Subscribe installs. A rewarded show is a round trip: RewardedAdShow
 * marks adResult, the opened, granted and failed handlers change it, and OnRewardedClosed alone
 * passes an outcome on. Interstitials share that field but report no outcome; their handlers pause
 * and resume sound and load the next advert. Readiness is asked of the SDK each time and not
 * stored here. Init has to run first, since without it no handler is connected.
 */
#include "services/ads/MediationAdNetworkWrapper.h"

#include <fmt/format.h>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "services/SoundManager.h"
#include "services/keys/ApiKeyManager.h"

namespace ZUM::Services::Ads {

namespace {

using engine::sdk::AdError;

}  // namespace

// The SDK is held by reference, so it has to outlive the wrapper. Nothing is started or subscribed
// until Init.
MediationAdNetworkWrapper::MediationAdNetworkWrapper(engine::sdk::AdMediationSdk& sdk,
                                                     engine::GameObject* owner)
    : sdk_(sdk), owner_(owner) {}

// Destroying connections_ ends the subscriptions, so the handlers that captured this are not
// called on a dead wrapper.
MediationAdNetworkWrapper::~MediationAdNetworkWrapper() = default;

void MediationAdNetworkWrapper::Init() {
    EnsureDispatcher();
    sdk_.SetConsent(true);
    sdk_.Init(Managers::ApiKeyManager::GetKey(MEDIATION_API_KEYNAME));
    Subscribe();
}

// Without a running engine there is no scene to search, so this returns and Init carries on. An
// active dispatcher already in the scene is reused instead of adding another.
void MediationAdNetworkWrapper::EnsureDispatcher() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    engine::Scene& scene = engine->GetScene();
    if (scene.FindFirstActive<engine::sdk::AdMediationDispatcher>()) return;
    engine::GameObject& holder = scene.CreateObject(std::string(DISPATCHER_OBJECT), owner_.Get());
    holder.AddComponent<engine::sdk::AdMediationDispatcher>();
}

void MediationAdNetworkWrapper::Subscribe() {
    ResetWrapper();
    auto& c = sdk_.callbacks;
    // Builds a handler for events that need only a log line. The text is moved into the returned
    // lambda, which therefore still owns it after this function ends.
    auto line = [](std::string text) { return [text = std::move(text)] { LogToConsole(text); }; };
    connections_.emplace_back(c.interstitialReady.Add(line("InterstitialAdReadyEvent")));
    // A failed load is only logged. The next load comes from a close, a failed show or an outside
    // call to InterstitialAdPreload.
    connections_.emplace_back(c.interstitialLoadFailed.Add(
        [](const AdError& e) { LogToConsole("InterstitialAdLoadFailedEvent " + e.description); }));
    connections_.emplace_back(c.interstitialShowSucceeded.Add([] {
        LogToConsole("InterstitialAdShowSucceededEvent");
        if (SoundsMuteAllowed) PauseSounds();
    }));
    connections_.emplace_back(
        c.interstitialShowFailed.Add([this](const AdError& e) { OnInterstitialShowFailed(e); }));
    connections_.emplace_back(c.interstitialClicked.Add(line("InterstitialAdClickedEvent")));
    connections_.emplace_back(c.interstitialOpened.Add([this] {
        LogToConsole("InterstitialAdOpenedEvent");
        OpenedNotReadyBecomesInvalid();
    }));
    connections_.emplace_back(c.interstitialClosed.Add([this] { OnInterstitialClosed(); }));

    connections_.emplace_back(c.rewardedOpened.Add([this] { OnRewardedOpened(); }));
    connections_.emplace_back(c.rewardedClosed.Add([this] { OnRewardedClosed(); }));
    connections_.emplace_back(c.rewardedAvailabilityChanged.Add(
        [this](bool available) { OnRewardedAvailabilityChanged(available); }));
    connections_.emplace_back(c.rewardedStarted.Add(line("RewardedVideoAdStartedEvent")));
    connections_.emplace_back(c.rewardedEnded.Add(line("RewardedVideoAdEndedEvent")));
    connections_.emplace_back(
        c.rewardedGranted.Add([this](const std::string& p) { OnRewardedGranted(p); }));
    connections_.emplace_back(
        c.rewardedShowFailed.Add([this](const AdError& e) { OnRewardedShowFailed(e); }));

    connections_.emplace_back(c.bannerLoaded.Add(line("BannerAdLoadedEvent")));
    connections_.emplace_back(c.bannerLoadFailed.Add([](const AdError& e) {
        LogToConsole(fmt::format("BannerAdLoadFailedEvent {0} {1}", e.code, e.description));
    }));
    connections_.emplace_back(c.bannerClicked.Add(line("BannerAdClickedEvent")));
    connections_.emplace_back(c.bannerScreenPresented.Add(line("BannerAdScreenPresentedEvent")));
    connections_.emplace_back(c.bannerScreenDismissed.Add(line("BannerAdScreenDismissedEvent")));
    connections_.emplace_back(c.bannerLeftApplication.Add(line("BannerAdLeftApplicationEvent")));
}

void MediationAdNetworkWrapper::ResetWrapper() {
    connections_.clear();
}

void MediationAdNetworkWrapper::SetConsent(bool consent) {
    sdk_.SetConsent(consent);
}

// Pause and resume are treated alike: either one turns a pending NotReady into Invalid and leaves
// a decided result alone.
void MediationAdNetworkWrapper::ApplicationPaused(bool) {
    OpenedNotReadyBecomesInvalid();
}

// Only NotReady is replaced, so an opened or pause event that comes after a grant keeps Completed.
void MediationAdNetworkWrapper::OpenedNotReadyBecomesInvalid() {
    if (adResult == RewardedAdResult::NotReady) adResult = RewardedAdResult::Invalid;
}

void MediationAdNetworkWrapper::RewardedAdShow() {
    // Set before the SDK call, so that a callback fired during the call finds the new record and
    // is not overwritten afterwards. It also clears what an earlier advert left.
    adResult = RewardedAdResult::NotReady;
    sdk_.ShowRewardedVideo();
}

bool MediationAdNetworkWrapper::RewardedAdReady() {
    return sdk_.IsRewardedVideoAvailable();
}

void MediationAdNetworkWrapper::InterstitialAdShow() {
    adResult = RewardedAdResult::NotReady;
    sdk_.ShowInterstitial();
}

void MediationAdNetworkWrapper::InterstitialAdPreload() {
    sdk_.LoadInterstitial();
}

bool MediationAdNetworkWrapper::InterstitialAdReady() {
    return sdk_.IsInterstitialReady();
}

void MediationAdNetworkWrapper::BannerCreate() {
    sdk_.LoadBanner();
}

void MediationAdNetworkWrapper::BannerDisplay() {
    sdk_.DisplayBanner();
}

void MediationAdNetworkWrapper::BannerHide() {
    sdk_.HideBanner();
}

void MediationAdNetworkWrapper::OnInterstitialShowFailed(const AdError& error) {
    LogToConsole(fmt::format("interstitialLoadFailed {0} {1}", error.code, error.description));
    InterstitialAdPreload();
}

void MediationAdNetworkWrapper::OnInterstitialClosed() {
    LogToConsole("InterstitialAdClosedEvent");
    OpenedNotReadyBecomesInvalid();
    // Pausing and resuming each read SoundsMuteAllowed when they run, so it should keep its value
    // while an advert is open; cleared in between, the resume is skipped.
    if (SoundsMuteAllowed) ResumeSounds();
    InterstitialAdPreload();
}

void MediationAdNetworkWrapper::OnRewardedOpened() {
    LogToConsole("RewardedVideoAdOpenedEvent");
    OpenedNotReadyBecomesInvalid();
    if (SoundsMuteAllowed) PauseSounds();
}

void MediationAdNetworkWrapper::OnRewardedClosed() {
    LogToConsole("RewardedVideoAdClosedEvent");
    // A show sets NotReady, the opening makes it Invalid, a grant makes it Completed, and the
    // close then reports Completed. Without the grant the record is still Invalid here, and
    // Skipped is reported.
    RewardedAdResult result = adResult;
    // Closed with nothing decided: the player left before the end. Handing on Invalid
    // would read as "no result yet" and leave the caller waiting for ever.
    if (result == RewardedAdResult::NotReady || result == RewardedAdResult::Invalid)
        result = RewardedAdResult::Skipped;
    RewardedAdCallback(result);
    adResult = RewardedAdResult::Invalid;
    if (SoundsMuteAllowed) ResumeSounds();
}

void MediationAdNetworkWrapper::OnRewardedAvailabilityChanged(bool available) {
    LogToConsole(fmt::format("RewardedVideoAvailabilityChangedEvent available:{0}",
                             available ? "True" : "False"));
    UpdateButtonStateRewarded();
}

// Only records the grant; the ads manager hears of it at the close, so a grant has to arrive
// before OnRewardedClosed to count for that advert.
void MediationAdNetworkWrapper::OnRewardedGranted(const std::string& placement) {
    LogToConsole("RewardedVideoAdRewardedEvent " + placement);
    adResult = RewardedAdResult::Completed;
}

void MediationAdNetworkWrapper::OnRewardedShowFailed(const AdError& error) {
    LogToConsole(
        fmt::format("RewardedVideoAdShowFailedEvent {0} {1}", error.code, error.description));
    adResult = RewardedAdResult::Failed;
}

// A scene without sound simply has nothing to pause.
void MediationAdNetworkWrapper::PauseSounds() {
    if (Managers::SoundManager* sound = Managers::SoundManager::IfPresent())
        sound->TryPauseAllAudioSources();
}

void MediationAdNetworkWrapper::ResumeSounds() {
    if (Managers::SoundManager* sound = Managers::SoundManager::IfPresent())
        sound->TryResumeAllAudioSources();
}

}  // namespace ZUM::Services::Ads
