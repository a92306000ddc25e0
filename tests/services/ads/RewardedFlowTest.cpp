// The rewarded flow and the wrapper, frame-stepped through the local test ad
// network: completed, skipped, failed and not ready; the sound paused while an
// advert covers the screen; the interstitial's show failure and close; the
// console lines; pause while a show is asked for.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/FakeSoundChannel.h"
#include "services/SoundManager.h"
#include "services/ads/AdsTestSupport.h"
#include "services/ads/EmptyAdNetworkWrapper.h"
#include "services/ads/MediationAdNetworkWrapper.h"

using ads_test::AdsTest;
using engine::sdk::LocalTestAdNetwork;
using engine::sdk::TestAdNetworkSettings;
using ZUM::Services::Ads::ForceType;
using ZUM::Services::Ads::InterstitialPlacementFlags;
using ZUM::Services::Ads::MediationAdNetworkWrapper;
using ZUM::Services::Ads::RewardedAdResult;
using Showing = engine::sdk::LocalTestAdNetwork::Showing;

namespace {

/// One second to load, two to watch; everything fills.
TestAdNetworkSettings QuickNetwork() {
    TestAdNetworkSettings s;
    s.interstitial = {1, 1, 2, 0};
    s.rewarded = {1, 1, 2, 0};
    s.banner = {1, 1, 0, 0};
    return s;
}

// Each test drives the ads manager, the mediation wrapper and the local network together; the two
// sound channels and the result lists are the places where it reads the outcome.
class RewardedFlow : public AdsTest {
  protected:
    std::shared_ptr<services_test::FakeChannel> music =
        std::make_shared<services_test::FakeChannel>();
    std::shared_ptr<services_test::FakeChannel> effects =
        std::make_shared<services_test::FakeChannel>();
    std::vector<RewardedAdResult> results;
    // Filled in the same callback as results, so entry i of both lists describes one delivery.
    std::vector<std::uint64_t> resultFrames;

    // Not every test needs sound, so a test calls this itself, before Start, when it checks the
    // pausing of the music.
    void AddSound() {
        auto& sound = scene.CreateObject("Sound").AddComponent<ZUM::Managers::SoundManager>();
        sound.audioSources = {{ZUM::Sounds::AudioSourceNames::ambientMusic, music},
                              {ZUM::Sounds::AudioSourceNames::guiFeedback, effects}};
        music->playing = true;
    }

    // The wait covers the load, so a test can call Show right after it. A failed ASSERT_TRUE
    // returns from this helper only; the test body would run on.
    void Start(TestAdNetworkSettings settings = QuickNetwork()) {
        AddAdsWithTestNetwork(settings);
        ASSERT_TRUE(FramesUntil([&] { return ads->RewardedAdReady(); }));
    }

    // Reads the frame counter at the moment of delivery, not when the show is asked for. The
    // callback keeps a pointer to the fixture, so late deliveries land in the same lists.
    void Show() {
        ads->ShowRewardedAd([this](RewardedAdResult r) {
            results.push_back(r);
            resultFrames.push_back(engine.Clock().frameCount);
        });
    }

    // The cast is unchecked, so this is only valid after Start or AddAdsWithTestNetwork, where the
    // manager runs over the mediation wrapper. It must not be used with the fake or the empty
    // wrapper.
    MediationAdNetworkWrapper& Wrapper() {
        return *static_cast<MediationAdNetworkWrapper*>(ads->AdNetworkWrapper());
    }
};

TEST_F(RewardedFlow, ACompletedAdvertReachesTheCallbackOneFrameAfterItCloses) {
    AddSound();
    Start();
    Show();
    Frames(1);
    EXPECT_EQ(network->CurrentAdvert(), Showing::Rewarded);
    EXPECT_TRUE(music->paused) << "the advert covers the screen: sound pauses";
    ASSERT_TRUE(FramesUntil([&] { return network->RewardGranted(); }));
    // Two spare frames give a result sent at the grant time to show up before the list is checked.
    Frames(2);
    EXPECT_TRUE(results.empty()) << "the grant alone reports nothing: only the close does";
    network->CloseAdvert();
    // Zero means not seen yet. The condition runs before each frame and keeps the first frame in
    // which the manager's adResult has left Invalid; if that is frame 100, the callback must have
    // recorded frame 101.
    std::uint64_t handedOn = 0;
    ASSERT_TRUE(FramesUntil([&] {
        if (!handedOn && ads->adResult != RewardedAdResult::Invalid)
            handedOn = engine.Clock().frameCount;
        return !results.empty();
    }));
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Completed});
    EXPECT_EQ(resultFrames[0], handedOn + 1);
    EXPECT_FALSE(music->paused) << "sound resumes when the advert closes";
    // The wrapper's record is back at Invalid after the delivery, so this result cannot be taken
    // for that of a later show.
    EXPECT_EQ(Wrapper().adResult, RewardedAdResult::Invalid);
    // Watching a rewarded advert also moves the time of the last interstitial to now, here within
    // a thirtieth of a second.
    EXPECT_NEAR(ads->interstitialLastShowTime, engine.Clock().unscaledTime, 1.0 / 30);
}

TEST_F(RewardedFlow, AnAdvertClosedBeforeItsEndIsReportedSkipped) {
    AddSound();
    Start();
    Show();
    // Ten frames are too few for the reward to be granted, so the close finds nothing decided.
    Frames(10);
    network->CloseAdvert();
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }, 10))
        << "an advert closed with nothing decided must end the wait";
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Skipped});
    EXPECT_FALSE(music->paused);
}

TEST_F(RewardedFlow, AFailedShowIsReportedFailedAtTheClose) {
    TestAdNetworkSettings s = QuickNetwork();
    // The advert still loads, so Start finds it ready; only the show itself fails.
    s.rewarded.showFailRate = 1;
    engine::LogCapture log;
    Start(s);
    Show();
    // The test never calls CloseAdvert here: the failed show must end the wait by itself.
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }, 10));
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Failed});
    EXPECT_EQ(network->CurrentAdvert(), Showing::Nothing);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug,
                        "ZUM.Ads RewardedVideoAdShowFailedEvent 520 Show failed"),
              1);
}

TEST_F(RewardedFlow, NothingLoadedIsNotReadyAndAShowAnywayFails) {
    TestAdNetworkSettings s = QuickNetwork();
    // With no fill the advert never becomes ready, so Start, which waits for readiness, cannot be
    // used here.
    s.rewarded.fillRate = 0;
    AddAdsWithTestNetwork(s);
    Frames(200);
    EXPECT_FALSE(ads->RewardedAdReady());
    Show();
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }, 10));
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Failed});
}

TEST_F(RewardedFlow, ASecondShowWhileWaitingDeliversOnceToTheNewCallback) {
    Start();
    int first = 0;
    ads->ShowRewardedAd([&](RewardedAdResult) { ++first; });
    Frames(5);
    Show();  // the network shows one advert at a time: this one fails at once
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }, 10));
    // This asks the first advert, still showing, to close. Its outcome must not reach the new
    // callback as a second result, and the ten frames after it give such a delivery time to
    // appear.
    network->CloseAdvert();
    Frames(10);
    EXPECT_EQ(first, 0) << "the first callback was replaced";
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Failed});
}

TEST_F(RewardedFlow, AnInterstitialPausesSoundUntilItIsClosedAndTheNextOneLoads) {
    AddSound();
    Start();
    ASSERT_TRUE(FramesUntil([&] { return ads->InterstitialAdReady(); }));
    ads->ShowInterstitialPlacement(InterstitialPlacementFlags::youLose, ForceType::forceFull);
    Frames(1);
    EXPECT_EQ(network->CurrentAdvert(), Showing::Interstitial);
    EXPECT_TRUE(music->paused);
    network->CloseAdvert();
    Frames(1);
    EXPECT_EQ(network->CurrentAdvert(), Showing::Interstitial) << "no close before the countdown";
    // A close asked for during the countdown is ignored, so the request is repeated before each
    // frame until one is accepted.
    ASSERT_TRUE(FramesUntil([&] {
        network->CloseAdvert();
        return network->CurrentAdvert() == Showing::Nothing;
    }));
    // The wait ends straight after the accepted close, with no frame in between; this frame
    // carries the close on to the sound.
    Frames(1);
    EXPECT_FALSE(music->paused);
    EXPECT_TRUE(FramesUntil([&] { return ads->InterstitialAdReady(); }))
        << "closing asks for the next interstitial";
}

TEST_F(RewardedFlow, AFailedInterstitialShowIsLoggedWithItsCodeAndPreloadsAgain) {
    TestAdNetworkSettings s = QuickNetwork();
    s.interstitial.showFailRate = 1;
    engine::LogCapture log;
    Start(s);
    ASSERT_TRUE(FramesUntil([&] { return ads->InterstitialAdReady(); }));
    ads->ShowInterstitialPlacement(InterstitialPlacementFlags::youLose, ForceType::forceFull);
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "ZUM.Ads interstitialLoadFailed 520 Show failed"),
              1);
    // A failed show must not leave the player without interstitials: readiness has to be there
    // again without the test asking for a load.
    EXPECT_TRUE(FramesUntil([&] { return ads->InterstitialAdReady(); }));
}

TEST_F(RewardedFlow, PausingWhileAShowIsAskedForClearsTheRecord) {
    Start();
    // Goes past the manager to the wrapper, so no callback is waiting and the record can be read
    // before a frame changes it. It holds NotReady from the request until an outcome replaces it.
    Wrapper().RewardedAdShow();
    EXPECT_EQ(Wrapper().adResult, RewardedAdResult::NotReady);
    ads->OnApplicationPause(true);
    EXPECT_EQ(Wrapper().adResult, RewardedAdResult::Invalid);
}

TEST_F(RewardedFlow, TheWrapperPutsTheDispatcherUnderTheManagerAndResetDetachesIt) {
    engine::LogCapture log;
    Start();
    auto* dispatcher = scene.FindFirstActive<engine::sdk::AdMediationDispatcher>();
    ASSERT_NE(dispatcher, nullptr);
    // "Ads" is the object AddAds creates, so the dispatcher is its child.
    EXPECT_EQ(dispatcher->Object().Path(), "Ads/AdMediationEvents");
    EXPECT_TRUE(network->Initialized());
    EXPECT_TRUE(network->Consent());
    EXPECT_EQ(log.Count(engine::LogLevel::Debug,
                        "ZUM.Ads RewardedVideoAvailabilityChangedEvent available:True"),
              1);
    Wrapper().ResetWrapper();
    EXPECT_FALSE(Wrapper().Subscribed());
    // Asks the network directly, so a load still takes place; only the detached wrapper keeps the
    // second BannerAdLoadedEvent line out of the log.
    network->LoadBanner();
    Frames(120);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "ZUM.Ads BannerAdLoadedEvent"), 1)
        << "the load at preparation only; none after the reset";
}

TEST_F(RewardedFlow, TheEmptyWrapperIsNeverReadyAndNeverCalls) {
    // Set before AddAds, because the manager calls this factory when it prepares.
    engine.Service<ZUM::Services::Ads::AdsSetup>().makeWrapper = [](engine::GameObject&) {
        return std::make_unique<ZUM::Services::Ads::EmptyAdNetworkWrapper>();
    };
    AddAds();
    Show();
    Frames(300);
    EXPECT_FALSE(ads->RewardedAdReady());
    EXPECT_FALSE(ads->InterstitialAdReady());
    EXPECT_TRUE(results.empty());
    // Only the mediation wrapper brings a dispatcher into the scene, so there must be none here.
    EXPECT_EQ(scene.FindFirstActive<engine::sdk::AdMediationDispatcher>(), nullptr);
}

}  // namespace
