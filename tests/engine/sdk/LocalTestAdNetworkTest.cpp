// The local test ad network: its settings file (good, damaged, missing), the
// even spread of fill outcomes, and the shown advert covering the screen
// above everything else and taking every touch.
#include "engine/sdk/LocalTestAdNetwork.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "support/HookRecorder.h"
#include "support/TempFolder.h"

using engine::sdk::LocalTestAdNetwork;
using engine::sdk::ParseTestAdNetworkSettings;
using engine::sdk::TestAdNetworkSettings;
using Showing = engine::sdk::LocalTestAdNetwork::Showing;

namespace {

// --- settings --------------------------------------------------------------------------------

TEST(TestAdNetworkSettings, AFileGivesEachKeyAndLeavesTheRestAtTheDefaults) {
    // Only two keys of "rewarded" and one of "banner" are given. The missing loadSeconds, and
    // "interstitial", which is not named at all, must come out at their defaults of 1 and 3. The
    // whole numbers 8 and 0 are accepted for float fields.
    auto parsed = ParseTestAdNetworkSettings(
        R"({"rewarded": {"fillRate": 0.5, "countdownSeconds": 8}, "banner": {"loadSeconds": 0}})");
    ASSERT_TRUE(parsed.settings) << parsed.error;
    EXPECT_FLOAT_EQ(parsed.settings->rewarded.fillRate, 0.5f);
    EXPECT_FLOAT_EQ(parsed.settings->rewarded.countdownSeconds, 8);
    EXPECT_FLOAT_EQ(parsed.settings->rewarded.loadSeconds, 1);
    EXPECT_FLOAT_EQ(parsed.settings->banner.loadSeconds, 0);
    EXPECT_FLOAT_EQ(parsed.settings->interstitial.countdownSeconds, 3);
}

TEST(TestAdNetworkSettings, ADamagedDocumentIsRefusedWholeWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"rewarded\": ", "not valid JSON"},
        {"[1]", "the document must be a JSON object"},
        {R"({"banner": 2})", "\"banner\" must be an object"},
        {R"({"rewarded": {"fillRate": "all"}})", "\"rewarded\".\"fillRate\" must be a number"},
        {R"({"rewarded": {"fillRate": 1.5}})", "\"rewarded\".\"fillRate\" must be from 0 to 1"},
        {R"({"interstitial": {"loadSeconds": -1}})", "\"interstitial\".\"loadSeconds\" must be"},
        {R"({"interstitial": {"countdownSeconds": 1e9}})", "\"interstitial\".\"countdownSeconds\""},
    };
    for (const auto& [text, why] : cases) {
        auto parsed = ParseTestAdNetworkSettings(text);
        // One bad key leaves no settings at all, so a caller cannot end up with a half-applied
        // document.
        EXPECT_FALSE(parsed.settings) << text;
        // rfind from position 0 returns 0 only when the message starts with the expected text, so
        // a case may give just the start of the message, as the last two do.
        EXPECT_EQ(parsed.error.rfind(why, 0), 0u) << text << " -> " << parsed.error;
    }
}

class TestAdNetworkFile : public testing_support::EngineTest {
  protected:
    testsupport::TempFolder folder;
};

TEST_F(TestAdNetworkFile, AMissingOrDamagedFileIsOneErrorLineAndTheDefaults) {
    testsupport::WriteFile(folder.Path() / "bad.json", "{\"rewarded\": {\"fillRate\": 2}}");
    // none.json is never written, so the loop covers a missing file first and then one that is
    // valid JSON with a fill rate of 2, above the limit of 1.
    for (const auto& file : {folder.Path() / "none.json", folder.Path() / "bad.json"}) {
        // A new capture for each file keeps the count of one error per file rather than per test.
        engine::LogCapture log;
        const TestAdNetworkSettings s = engine::sdk::LoadTestAdNetworkSettings(file);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << file;
        EXPECT_TRUE(log.Contains("using the defaults")) << file;
        EXPECT_FLOAT_EQ(s.rewarded.fillRate, 1);
    }
}

TEST_F(TestAdNetworkFile, TheShippedFileIsReadWithoutComplaint) {
    // No path is passed to the loader below, so the resource root must point at the source tree's
    // assets before the call.
    engine.Service<engine::Resources>().SetRoot(std::filesystem::path(VANTLE_SOURCE_DIR) /
                                                "assets");
    engine::LogCapture log;
    const TestAdNetworkSettings s = engine::sdk::LoadTestAdNetworkSettings(std::nullopt);
    // A file that could not be used would leave an error line and the defaults, so the zero count
    // is what shows that this one was accepted.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(s.rewarded.loadSeconds, 1);
    EXPECT_FLOAT_EQ(s.interstitial.fillRate, 1);
}

// --- the network -------------------------------------------------------------------------------

class LocalTestAdNetworkTest : public testing_support::EngineTest {
  protected:
    // Does not own the network: Install hands the unique_ptr to AdMediation and keeps this pointer
    // for the test. Null until Install has run.
    LocalTestAdNetwork* network = nullptr;
    std::vector<std::string> heard;

    // Puts a network with these settings into the engine, loads the scene with its dispatcher,
    // starts the network and then subscribes. Events are written to heard in the order they
    // arrive. The closing of an interstitial is not subscribed, so it never shows up there.
    void Install(TestAdNetworkSettings settings) {
        auto sdk = std::make_unique<LocalTestAdNetwork>(settings);
        // Taken before the move below, which leaves sdk null.
        network = sdk.get();
        engine.Service<engine::sdk::AdMediation>().SetSdk(std::move(sdk));
        scene.CreateObject("dispatcher").AddComponent<engine::sdk::AdMediationDispatcher>();
        scene.Load();
        network->Init(std::nullopt);
        auto& c = network->callbacks;
        keep.emplace_back(c.interstitialReady.Add([this] { heard.push_back("ready"); }));
        keep.emplace_back(c.interstitialLoadFailed.Add(
            [this](const engine::sdk::AdError& e) { heard.push_back(e.description); }));
        keep.emplace_back(c.rewardedClosed.Add([this] { heard.push_back("closed"); }));
        keep.emplace_back(c.rewardedGranted.Add(
            [this](const std::string& p) { heard.push_back("granted " + p); }));
    }
    // Steps one frame at a time until the reward is granted, giving up after 600 frames, which is
    // ten seconds at 60 frames a second. A reward that never comes gives false instead of an
    // endless loop.
    bool FramesUntilGranted() {
        for (int i = 0; i < 600 && !network->RewardGranted(); ++i) Frames(1);
        Frames(1);  // the grant is delivered by the dispatcher
        return network->RewardGranted();
    }
    // Declared after heard and so destroyed before it: the connections go first, while the vector
    // their callbacks write to still exists.
    std::vector<engine::ScopedConnection> keep;
};

TEST_F(LocalTestAdNetworkTest, FillOutcomesAreSpreadEvenlyNotDrawn) {
    TestAdNetworkSettings s;
    s.interstitial = {0.5f, 0.5f, 1, 0};
    Install(s);
    for (int i = 0; i < 4; ++i) {
        network->LoadInterstitial();
        // A load of half a second takes 30 frames, so 40 are enough for either outcome to arrive.
        Frames(40);
        if (network->IsInterstitialReady()) network->ShowInterstitial();
        Frames(1);
        // Closing is tried one frame after showing and again 100 frames later, so the advert's
        // countdown has had time to run out before the next load. In a round without a fill
        // nothing was shown, and both calls run with no advert up.
        network->CloseAdvert();
        Frames(100);
        network->CloseAdvert();
    }
    // At a rate of one half the outcomes alternate, beginning with a miss, so the exact list can
    // be expected on every run. Independent random draws would give this order only now and then.
    EXPECT_EQ(heard, (std::vector<std::string>{"No fill", "ready", "No fill", "ready"}));
}

TEST_F(LocalTestAdNetworkTest, ALoadTakesItsDelayOnTheRealTimeClock) {
    TestAdNetworkSettings s;
    s.interstitial = {1, 1, 1, 0};
    Install(s);
    // Stops scaled game time, so a load counted on that clock would never finish.
    engine.Settings().timeScale = 0;
    network->LoadInterstitial();
    // One second is 60 frames. Checking after 59 and after 61 leaves a frame on either side for
    // rounding in the summed frame times.
    Frames(59);
    EXPECT_FALSE(network->IsInterstitialReady());
    Frames(2);
    EXPECT_TRUE(network->IsInterstitialReady());
}

TEST_F(LocalTestAdNetworkTest, AShownAdvertCoversTheScreenAboveEverythingAndTakesEveryTouch) {
    engine.Service<engine::Screen>().Resize(540, 960);
    engine::UiEventSystem ui{engine};
    TestAdNetworkSettings s;
    s.rewarded = {0, 1, 2, 0};
    Install(s);
    // Nothing here asks for a rewarded video: with a load time of 0 it has become available by
    // itself two frames after Init.
    Frames(2);
    ASSERT_TRUE(network->IsRewardedVideoAvailable());
    network->ShowRewardedVideo();
    // Something made after the advert (a GUI layer opening) still lies below it.
    auto& late = scene.CreateObject("LateCanvas");
    late.AddComponent<engine::Canvas>();
    // Stretched over the whole screen with an image on it, so this canvas would take the touches
    // below if it lay on top.
    late.AddComponent<engine::RectTransform>().Stretch();
    late.AddComponent<engine::UiImage>();
    Frames(1);
    const auto roots = scene.Roots();
    // LateCanvas was created last, yet after one frame the advert must again be the last root.
    EXPECT_EQ(roots.back()->Name(), LocalTestAdNetwork::ADVERT_OBJECT);
    // Near one corner, the exact centre of 540 by 960, and near the opposite corner.
    for (engine::Vec2 p : {engine::Vec2{5, 5}, engine::Vec2{270, 480}, engine::Vec2{535, 955}}) {
        engine::GameObject* hit = ui.HitTest(p);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == roots.back() || hit->IsDescendantOf(*roots.back())) << p.x << "," << p.y;
    }
    ASSERT_TRUE(FramesUntilGranted());
    network->CloseAdvert();
    Frames(1);
    EXPECT_EQ(network->CurrentAdvert(), Showing::Nothing);
    // The grant comes before the close, and a show without a placement name reports the default
    // one.
    EXPECT_EQ(heard, (std::vector<std::string>{"granted DefaultRewardedVideo", "closed"}));
}

}  // namespace
