// The ad-mediation SDK as the game's ad wrapper talks to it: initialise with
// an application key, a consent setting, interstitials (load, ready?, show),
// rewarded videos (available?, show; the SDK loads them by itself) and one
// banner of adaptive size at the bottom of the screen (load, display, hide).
//
// Callbacks: the SDK never calls the game from inside one of its own calls.
// It posts what happened (Post) and the scene's dispatcher component
// (AdMediationDispatcher) delivers the posts each frame, on the main thread,
// to the lists in `callbacks`. Without a dispatcher in the scene posts wait.
// Subscribers keep the Connection that Add returned (or a ScopedConnection)
// to unsubscribe.
//
// One SDK per engine: engine.Service<engine::sdk::AdMediation>() holds it. By
// default that is the local test ad network (LocalTestAdNetwork.h); the app
// may install another before the ads manager prepares.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

namespace engine {
class Engine;
}

namespace engine::sdk {

/// What the SDK reports with a failure.
struct AdError {
    int code = 0;
    std::string description;
};

struct AdMediationCallbacks {
    CallbackList<> interstitialReady;
    CallbackList<const AdError&> interstitialLoadFailed;
    CallbackList<> interstitialShowSucceeded;
    CallbackList<const AdError&> interstitialShowFailed;
    CallbackList<> interstitialClicked;
    CallbackList<> interstitialOpened;
    CallbackList<> interstitialClosed;

    CallbackList<> rewardedOpened;
    CallbackList<> rewardedClosed;
    CallbackList<bool> rewardedAvailabilityChanged;
    CallbackList<> rewardedStarted;
    CallbackList<> rewardedEnded;
    /// The placement the reward was granted for.
    CallbackList<const std::string&> rewardedGranted;
    CallbackList<const AdError&> rewardedShowFailed;

    CallbackList<> bannerLoaded;
    CallbackList<const AdError&> bannerLoadFailed;
    CallbackList<> bannerClicked;
    CallbackList<> bannerScreenPresented;
    CallbackList<> bannerScreenDismissed;
    CallbackList<> bannerLeftApplication;
};

class AdMediationSdk {
  public:
    virtual ~AdMediationSdk() = default;

    AdMediationCallbacks callbacks;

    virtual void SetConsent(bool consent) = 0;
    /// `appKey` is absent when the build has none configured.
    virtual void Init(const std::optional<std::string>& appKey) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// Loads the adaptive-size banner at the bottom of the screen (not yet displayed).
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    /// Called by the dispatcher once per frame: lets the SDK advance (timers, views),
    /// then delivers every post made until now, in the order posted.
    virtual void Update(Engine& engine) { (void)engine; }
    void DeliverPosts();
    std::size_t PendingPosts() const { return posts_.size(); }

  protected:
    /// Queues a callback for the dispatcher.
    void Post(std::function<void()> callback) { posts_.push_back(std::move(callback)); }

  private:
    std::deque<std::function<void()>> posts_;
};

/// The engine's SDK slot.
class AdMediation {
  public:
    AdMediation();
    ~AdMediation();
    void SetSdk(std::unique_ptr<AdMediationSdk> sdk);
    AdMediationSdk& Sdk() { return *sdk_; }

  private:
    std::unique_ptr<AdMediationSdk> sdk_;
};

/// The SDK's callback receiver in the scene: each frame it updates the engine's
/// ad-mediation SDK and delivers its posts.
class AdMediationDispatcher : public Component {
    VANTLE_COMPONENT(AdMediationDispatcher)
  public:
    void OnFrame() override;
};

}  // namespace engine::sdk
