// The ads manager's interstitial policy (a table of runs), its configuration
// and the pieces of the rewarded flow that need no network.
#include "services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "services/ads/AdsTestSupport.h"

using ads_test::AdsTest;
using ZUM::Services::Ads::ForceType;
using ZUM::Services::Ads::InterstitialPlacementFlags;
using ZUM::Services::Ads::RewardedAdResult;
using ZUM::Services::Ads::RewardedPlacementFlags;

namespace {

// --- the interstitial policy -------------------------------------------------------------

struct PolicyCall {
    // Passes as a single frame of that length; with 0 no frame runs between this call and the one
    // before it.
    double secondsBefore;  // real time that passes before the call
    InterstitialPlacementFlags placement = InterstitialPlacementFlags::youLose;
    ForceType force = ForceType::none;
    bool loaded = true;  // the network has an interstitial
};

// One run of calls against a newly prepared manager, with the events expected in order and the
// step count left at the end.
struct PolicyCase {
    const char* name;
    const char* config;  // applied before the calls ("" for the defaults)
    bool reprepare;      // install the wrapper again after the config (steps taken anew)
    std::vector<PolicyCall> calls;
    std::vector<std::string> events;
    int stepsAfter;
};

class InterstitialPolicy : public AdsTest, public testing::WithParamInterface<PolicyCase> {};

TEST_P(InterstitialPolicy, DecidesAsTheRulesSay) {
    const PolicyCase& c = GetParam();
    AddAdsWithFake();
    if (*c.config) ads->UpdateConfigs(c.config);
    if (c.reprepare) {
        // The manager takes its step target when a wrapper is prepared, so a new target in the
        // config comes into force through this second installation. It also takes ownership of the
        // wrapper, so fake has to be pointed at the new one before the calls below set
        // interstitialReady.
        ads->InitAdNetworkWrapper(std::make_unique<ads_test::FakeAdWrapper>(sharedWrapperCalls));
        fake = static_cast<ads_test::FakeAdWrapper*>(ads->AdNetworkWrapper());
    }
    // Preparation has already recorded calls of its own, which would otherwise mix with those of
    // the case.
    analytics.clear();
    wrapperCalls.clear();
    int shows = 0;
    for (const PolicyCall& call : c.calls) {
        if (call.secondsBefore > 0) Frames(1, call.secondsBefore);
        fake->interstitialReady = call.loaded;
        ads->ShowInterstitialPlacement(call.placement, call.force);
    }
    for (const auto& w : wrapperCalls) shows += w == "InterstitialAdShow";
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(ads->interstitialSteps.steps, c.stepsAfter);
    int shownEvents = 0;
    // Searching backwards from position 0 tests for a prefix, so the placement name behind the
    // event does not matter.
    for (const auto& e : c.events) shownEvents += e.rfind("ev_interstitial_show", 0) == 0;
    EXPECT_EQ(shows, shownEvents) << "every show event comes with one show on the network";
}

// With the defaults, a call that passes the placement mask adds a step; a show needs 2 steps and
// more than 30 whole seconds since the last show or the preparation. Calls at 1 and 31 seconds
// therefore give notready, then a show that sets the steps back to 0. At 30.5 seconds the whole
// part is 30, not above 30, so step 2 is refused. forceFull passes over both conditions,
// forceSteps over the step count alone. With nothing loaded, a due call reports failed and keeps
// its steps, so the next one can show at once.
const PolicyCase POLICY_CASES[] = {
    {"Disabled",
     R"({"interstitials": {"enabled": 0, "places": -1, "steps": 2, "cooldown": 30}})",
     false,
     {{40}},
     {},
     0},
    {"MaskTwoAllowsYouLoseAndRefusesOtherWithoutAStep",
     R"({"interstitials": {"enabled": 1, "places": 2, "steps": 2, "cooldown": 30}})",
     false,
     {{0, InterstitialPlacementFlags::youLose}, {0, InterstitialPlacementFlags::other}},
     {"ev_interstitial_notready youLose"},
     1},
    {"FirstLostRoundAfterStartUp", "", false, {{1}}, {"ev_interstitial_notready youLose"}, 1},
    {"SecondLostRoundInsideTheCooldown",
     "",
     false,
     {{1}, {20}},
     {"ev_interstitial_notready youLose", "ev_interstitial_notready youLose"},
     2},
    {"SecondLostRoundPastTheCooldown",
     "",
     false,
     {{1}, {30}},
     {"ev_interstitial_notready youLose", "ev_interstitial_show youLose"},
     0},
    {"FirstLostRoundPastTheCooldownStillNeedsTwoSteps",
     "",
     false,
     {{31}},
     {"ev_interstitial_notready youLose"},
     1},
    {"ExactlyThirtyWholeSecondsIsNotPastTheCooldown",
     "",
     false,
     {{0}, {30.5}},
     {"ev_interstitial_notready youLose", "ev_interstitial_notready youLose"},
     2},
    {"ForceFullShowsOnTheVeryFirstCall",
     "",
     false,
     {{0, InterstitialPlacementFlags::youLose, ForceType::forceFull}},
     {"ev_interstitial_show youLose"},
     0},
    {"ForceStepsKeepsTheCooldown",
     "",
     false,
     {{1, InterstitialPlacementFlags::other, ForceType::forceSteps},
      {31, InterstitialPlacementFlags::other, ForceType::forceSteps}},
     {"ev_interstitial_notready other", "ev_interstitial_show other"},
     0},
    {"StepsZeroIsReadAsOne",
     R"({"interstitials": {"enabled": 1, "places": -1, "steps": 0, "cooldown": 30}})",
     true,
     {{31}},
     {"ev_interstitial_show youLose"},
     0},
    {"DueWithNothingLoadedFailsAndKeepsTheSteps",
     "",
     false,
     {{1},
      {31, InterstitialPlacementFlags::youLose, ForceType::none, false},
      {0, InterstitialPlacementFlags::youLose, ForceType::none, true}},
     {"ev_interstitial_notready youLose", "ev_interstitial_failed youLose",
      "ev_interstitial_show youLose"},
     0},
    {"AShowRestartsTheCooldown",
     "",
     false,
     {{0, InterstitialPlacementFlags::youLose, ForceType::forceFull}, {1}, {20}},
     {"ev_interstitial_show youLose", "ev_interstitial_notready youLose",
      "ev_interstitial_notready youLose"},
     2},
};

// The case name becomes part of the test's name, where gtest wants unique names without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(AdsManager, InterstitialPolicy, testing::ValuesIn(POLICY_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsTest, InterstitialsNeedTheGamesSaveManager) {
    AddAdsWithFake();
    engine.Service<ZUM::Services::Ads::AdsSetup>().saveManagerExists = [] { return false; };
    fake->interstitialReady = true;
    // An advert is loaded and forceFull passes over steps and cooldown, so the missing save
    // manager is what refuses the call. It does so before a step is counted.
    ads->ShowInterstitialPlacement(InterstitialPlacementFlags::youLose, ForceType::forceFull);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(ads->interstitialSteps.steps, 0);
}

TEST_F(AdsTest, PreparingPreloadsCreatesTheBannerAndTakesTheStepsFromTheConfig) {
    AddAdsWithFake();
    EXPECT_EQ(wrapperCalls,
              (std::vector<std::string>{"Init", "InterstitialAdPreload", "BannerCreate"}));
    EXPECT_TRUE(ads->bannerCreated);
    EXPECT_EQ(ads->interstitialSteps.Target(), 2);
    // Preparation starts the cooldown as if an advert had just been shown, so an unforced
    // interstitial has to wait from here too.
    EXPECT_DOUBLE_EQ(ads->interstitialLastShowTime, engine.Clock().unscaledTime);
    ASSERT_TRUE(ads->adsConfig);
    EXPECT_EQ(ads->adsConfig->Object().Name(), "Ads");
}

TEST_F(AdsTest, TheCooldownRunsOnTheEnginesRealTimeClockNotTheTimeScale) {
    AddAdsWithFake();
    // Scaled time stands still from here, so a cooldown measured with it would not end. The two
    // calls supply the two steps, and the frame of 31 seconds supplies the time.
    engine.Settings().timeScale = 0;  // a lost round stops game time
    ads->ShowInterstitialPlacement(InterstitialPlacementFlags::youLose, ForceType::none);
    Frames(1, 31);
    fake->interstitialReady = true;
    ads->ShowInterstitialPlacement(InterstitialPlacementFlags::youLose, ForceType::none);
    EXPECT_EQ(Events().back(), "ev_interstitial_show youLose");
}

// --- banner, pause, consent -----------------------------------------------------------------

TEST_F(AdsTest, ABannerSwitchedOffIsHiddenAndNeverCreated) {
    AddAdsWithFake();
    ads->UpdateConfigs(R"({"banner": {"enabled": 0, "places": -1}})");
    wrapperCalls.clear();
    ads->BannerCreateAndDisplay();
    EXPECT_EQ(wrapperCalls, (std::vector<std::string>{"BannerHide"}));
    ads->UpdateConfigs(R"({"banner": {"enabled": 1, "places": -1}})");
    wrapperCalls.clear();
    // Once the banner is enabled, the call that hid it before creates it and then displays it, in
    // that order.
    ads->BannerCreateAndDisplay();
    EXPECT_EQ(wrapperCalls, (std::vector<std::string>{"BannerCreate", "BannerDisplay"}));
}

TEST_F(AdsTest, PauseAndConsentReachTheWrapper) {
    AddAdsWithFake();
    wrapperCalls.clear();
    ads->OnApplicationPause(true);
    ads->OnApplicationPause(false);
    ads->SetConsent(false);
    EXPECT_EQ(wrapperCalls,
              (std::vector<std::string>{"ApplicationPaused true", "ApplicationPaused false",
                                        "SetConsent false"}));
}

TEST_F(AdsTest, ASecondWrapperDetachesTheFirst) {
    AddAdsWithFake();
    wrapperCalls.clear();
    ads->InitAdNetworkWrapper(std::make_unique<ads_test::FakeAdWrapper>(sharedWrapperCalls));
    // The old wrapper is let go before the new one receives its first call, so the two are not in
    // use together.
    EXPECT_EQ(wrapperCalls.front(), "ResetWrapper");
}

TEST_F(AdsTest, RewardedPlacementsFollowTheMask) {
    AddAdsWithFake();
    // 12 is 8 + 4, two bits of the mask, which cover doubleCoins and customise. The values none
    // and other match neither bit and are refused.
    ads->UpdateConfigs(R"({"rewarded": {"enabled": 1, "places": 12}})");
    EXPECT_FALSE(ads->RewardedPlacementAllowed(RewardedPlacementFlags::none));
    EXPECT_FALSE(ads->RewardedPlacementAllowed(RewardedPlacementFlags::other));
    EXPECT_TRUE(ads->RewardedPlacementAllowed(RewardedPlacementFlags::doubleCoins));
    EXPECT_TRUE(ads->RewardedPlacementAllowed(RewardedPlacementFlags::customise));
    fake->rewardedReady = true;
    EXPECT_TRUE(ads->RewardedAdReady());
    // The fake still has an advert ready, so the answer turns to false through the configuration
    // alone.
    ads->UpdateConfigs(R"({"rewarded": {"enabled": 0, "places": -1}})");
    EXPECT_FALSE(ads->RewardedAdReady());
}

// --- the rewarded flow without a network ------------------------------------------------------

TEST_F(AdsTest, TheRewardedResultReachesTheCallbackOnceOneFrameAfterTheWrapperReportsIt) {
    AddAdsWithFake();
    std::vector<RewardedAdResult> got;
    // Brings the steps up to their target, so the 0 checked at the end shows a reset and not an
    // untouched counter.
    ads->interstitialSteps.SetReady();
    ads->ShowRewardedAd([&](RewardedAdResult r) { got.push_back(r); });
    Frames(3);
    EXPECT_TRUE(got.empty()) << "Invalid is no result: the routine keeps waiting";
    Frames(1, 40);
    // The report is a static call, so it is not tied to one wrapper object.
    ads_test::FakeAdWrapper::Report(RewardedAdResult::Completed);
    Frames(1);  // the routine sees the result
    EXPECT_TRUE(got.empty());
    // Taken between the frame that sees the result and the one that delivers it. A later show time
    // proves that the cooldown restarts at delivery and not when the advert was opened.
    const double seen = engine.Clock().unscaledTime;
    Frames(1);  // and delivers it one frame later
    EXPECT_EQ(got, std::vector<RewardedAdResult>{RewardedAdResult::Completed});
    EXPECT_GT(ads->interstitialLastShowTime, seen) << "a rewarded advert restarts the cooldown";
    EXPECT_EQ(ads->interstitialSteps.steps, 0);
    // The next advert is requested as the last step of the flow, after the finished one has
    // returned its result.
    EXPECT_EQ(wrapperCalls.back(), "RewardedAdFetch");
    // Further frames would expose a result that was left in place and delivered again.
    Frames(5);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(Breadcrumbs(),
              (std::vector<std::string>{"RewardedAdShow", "RewardedAdReturn Completed"}));
}

// The later callback takes the place of the earlier one, which is dropped without a call. A caller
// therefore cannot count on an answer once another request is made before the result arrives.
TEST_F(AdsTest, ASecondShowWhileWaitingReplacesTheCallback) {
    AddAdsWithFake();
    int first = 0, second = 0;
    ads->ShowRewardedAd([&](RewardedAdResult) { ++first; });
    Frames(2);
    ads->ShowRewardedAd([&](RewardedAdResult) { ++second; });
    ads_test::FakeAdWrapper::Report(RewardedAdResult::Skipped);
    // One frame to see the result and one to deliver it, with two to spare for an unwanted second
    // delivery.
    Frames(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// --- configuration ------------------------------------------------------------------------

TEST_F(AdsTest, UpdateConfigsReportsEachMissingKeyAndKeepsItsDefault) {
    AddAdsWithFake();
    // The two blocks lack four keys: places and cooldown for the interstitials, enabled and places
    // for the banner. The rewarded block is absent as a whole, which is not reported.
    ads->UpdateConfigs(R"({"interstitials": {"enabled": 1, "steps": 4}, "banner": {}})");
    const auto& config = *ads->adsConfig;
    EXPECT_EQ(config.interstitialConfig.steps, 4);
    EXPECT_EQ(config.interstitialConfig.places, -1);
    EXPECT_FLOAT_EQ(config.interstitialConfig.cooldown, 30);
    EXPECT_TRUE(config.bannerConfig.enabled);
    EXPECT_EQ(Exceptions(), (std::vector<std::string>{"Missing key 'places' in provided json",
                                                      "Missing key 'cooldown' in provided json",
                                                      "Missing key 'enabled' in provided json",
                                                      "Missing key 'places' in provided json"}));
}

TEST_F(AdsTest, UpdateConfigsWithTheSameTextTwiceDoesNothingTheSecondTime) {
    AddAdsWithFake();
    const char* text = R"({"rewarded": {"enabled": 0}})";
    engine::LogCapture log;
    ads->UpdateConfigs(text);
    const auto reports = Exceptions().size();
    const int lines = log.Count(engine::LogLevel::Debug, "ZUM.Ads Config updated");
    // Changed by hand to differ from the text, which says 0. Applying the text again would turn it
    // back to false and report the missing places key a second time.
    ads->adsConfig->rewardedConfig.enabled = true;
    ads->UpdateConfigs(text);
    EXPECT_EQ(Exceptions().size(), reports);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "ZUM.Ads Config updated"), lines);
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(ads->adsConfig->rewardedConfig.enabled);
}

TEST_F(AdsTest, ABlockReplacesOnlyItsOwnKind) {
    AddAdsWithFake();
    ads->UpdateConfigs(
        R"({"rewarded": {"enabled": 1, "places": 4},
            "interstitials": {"enabled": 1, "places": 2, "steps": 3, "cooldown": 12.5},
            "banner": {"enabled": 0, "places": 1}})");
    // Names the interstitials alone, so the rewarded mask of 4 and the switched-off banner must
    // survive from the first update.
    ads->UpdateConfigs(
        R"({"interstitials": {"enabled": 0, "places": 1, "steps": 5, "cooldown": 1}})");
    const auto& config = *ads->adsConfig;
    EXPECT_EQ(config.rewardedConfig.places, 4);
    EXPECT_FALSE(config.bannerConfig.enabled);
    EXPECT_EQ(config.interstitialConfig.steps, 5);
    // The text is compared whole, line breaks and commas included. Switches print as True or
    // False, and a cooldown of 1 prints without decimals.
    EXPECT_EQ(config.ToString(),
              "Rewarded:\n\tenabled:True,\n\tplaces:4,"
              "\nInterstitial:\n\tenabled:False,\n\tplaces:1,\n\tsteps:5\n\tcooldown:1"
              "\nBanner:\n\tenabled:False,\n\tplaces:1,");
}

TEST_F(AdsTest, UpdateConfigsReadsTheWholePartOfNumbersAndRefusesWhatIsNoObject) {
    AddAdsWithFake();
    // Fractions are cut and not rounded for the switch and the mask: 0.7 becomes 0, hence off, and
    // 2.9 becomes 2. The cooldown is a float and keeps its 2.5.
    ads->UpdateConfigs(R"({"interstitials": {"enabled": 0.7, "places": 2.9, "steps": 2,
                                             "cooldown": 2.5}})");
    const auto& config = ads->adsConfig->interstitialConfig;
    EXPECT_FALSE(config.enabled) << "0.7 is 0 as a whole number";
    EXPECT_EQ(config.places, 2);
    EXPECT_FLOAT_EQ(config.cooldown, 2.5f);
    const std::string before = ads->adsConfig->ToString();
    // An array, broken text, a block that is a number, and blanks: each has to leave the values
    // from the good update above untouched.
    for (const char* bad : {"[1, 2]", "not json", R"({"banner": 3})", "   "})
        ads->UpdateConfigs(bad);
    EXPECT_EQ(ads->adsConfig->ToString(), before);
}

}  // namespace
