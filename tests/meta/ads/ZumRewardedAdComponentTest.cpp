// The rewarded-advert button: the takeover of the button's click, the whole
// cycle with its analytics events and dialogs, the skipped path, clicks while
// not interactable, and giving the click list back.
#include "meta/ads/ZumRewardedAdComponent.h"

#include <gtest/gtest.h>

#include "content/L10n.h"
#include "gui/GuiTestScene.h"
#include "meta/MetaTestSupport.h"
#include "services/FakeSoundChannel.h"
#include "services/SoundManager.h"
#include "services/ads/AdsTestSupport.h"

namespace {

using ZUM::Managers::AdsManager;
using ZUM::Services::Ads::RewardedAdResult;
using ZUM::Services::Ads::RewardedPlacementFlags;
using ZUM::Services::Ads::ZumRewardedAdComponent;

// Plays a rewarded-advert button from click to finish, with a fake advert wrapper in place of a
// real advert service. Build must run first in a test, since it fills the pointers the helpers
// use. Watch then clicks and reports a result, the component answers with analytics events and a
// dialog, and CloseDialog lets the held-back action run. Events, actionRuns, the music channel and
// the button's interactable state show how far a cycle has come. A second fixture at the end joins
// the same button to the coin balance, to check the prize that is paid.
class RewardedButtonTest : public guitest::GuiFixture {
  protected:
    std::vector<services_test::WrapperCall> analytics;
    // Shared with the fake wrapper, which logs its calls here, so a test can count the
    // "RewardedAdShow" entries.
    std::shared_ptr<std::vector<std::string>> wrapperCalls =
        std::make_shared<std::vector<std::string>>();
    std::shared_ptr<services_test::FakeChannel> music =
        std::make_shared<services_test::FakeChannel>();
    ads_test::FakeAdWrapper* fake = nullptr;
    AdsManager* ads = nullptr;
    Gui::GenericMsgBox* box = nullptr;
    Gui::ZumButton* button = nullptr;
    ZumRewardedAdComponent* reward = nullptr;
    // Counts runs of the button's own click action, which tells a held-back action from one that
    // ran.
    int actionRuns = 0;

    /// A screen with the button (its click list: count a run) and the component on a child.
    void Build(bool withAction = true) {
        engine.Service<engine::Resources>().SetRoot(std::filesystem::path(VANTLE_SOURCE_DIR) /
                                                    "assets");
        ads_test::UseFakeWrapper(engine, wrapperCalls, fake);
        auto& analyticsManager =
            scene.CreateObject("analytics").AddComponent<ZUM::Managers::AnalyticsManager>();
        auto& sound = scene.CreateObject("sound").AddComponent<ZUM::Managers::SoundManager>();
        sound.audioSources = {{ZUM::Sounds::AudioSourceNames::ambientMusic, music}};
        // The music has to be playing before a click, or the later checks that it is no longer
        // paused would prove little.
        music->playing = true;
        guitest::RecordingScreen& screen = AddScreen("Main");
        box = &AddGenericBox();
        engine::GameObject& b = Rect("ZumButton.Reward", screen.Object());
        button = &b.AddComponent<Gui::ZumButton>();
        // The action joins the click list before the component exists, so it is there to be taken
        // over. With withAction false the list stays empty, which is the case that ends without a
        // dialog.
        if (withAction) button->onClick.Add([this] { ++actionRuns; });
        // The component sits on a child of the button here, while the prize fixture puts it on the
        // button itself; both places have to work.
        reward = &Rect("Offer", b).AddComponent<ZumRewardedAdComponent>();
        Load();
        analyticsManager.AddAnalyticsSDK(
            std::make_unique<services_test::RecordingWrapper>(analytics));
        ads = &scene.CreateObject("Ads").AddComponent<AdsManager>();
        manager->Open(&screen, {});
        Frames(2);
        // Drops what start-up reported, so Events() holds just what the test itself caused.
        analytics.clear();
    }

    // Invokes the click list directly, with no pointer press simulated.
    void Click() { button->onClick.Invoke(); }
    /// A click on a ready advert that ends with `result`, delivered.
    void Watch(RewardedAdResult result) {
        // Must be set before the click: with no advert ready the click ends as NotReady and there
        // is no result to wait for.
        fake->rewardedReady = true;
        Click();
        Frames(2);
        ads_test::FakeAdWrapper::Report(result);
        // The result is handled over the following frames, so checks made straight after Report
        // would come too early.
        Frames(3);
    }
    std::vector<std::string> Events() const { return ads_test::EventNames(analytics); }
    // Compares with the one generic box, so a different dialog on top counts as not open.
    bool DialogOpen() const { return manager->GetCurrentDialog() == box; }
    // Presses the box's next button without checking that it is open, then gives the closing and
    // the action behind it time to run. Tests that depend on the dialog assert DialogOpen first.
    void CloseDialog() {
        box->Next();
        Frames(5);
    }
};

TEST_F(RewardedButtonTest, DefaultFieldsWithACompletedAdvertShowTheRewardDialogThenRunTheAction) {
    Build();
    reward->SetPlacement(RewardedPlacementFlags::doubleCoins);
    Watch(RewardedAdResult::Completed);
    // The show event carries the placement, the success event does not.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"ev_rewarded_show doubleCoins", "ev_rewarded_success"}));
    EXPECT_EQ(reward->InternalPrizeAmount(), 0) << "prizeMultiplier 0 gives no coins";
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(TextOf(*box, "NormalBody"), "{Reward}") << "an offer that multiplies nothing";
    EXPECT_EQ(TextOf(*box, "NormalNext"), "{Ok}");
    EXPECT_EQ(actionRuns, 0) << "the action waits for the dialog";
    // The button stays interactable while the dialog is up; it is switched off when the cycle
    // ends, after the dialog closes.
    EXPECT_TRUE(button->Interactable());
    CloseDialog();
    EXPECT_EQ(actionRuns, 1);
    EXPECT_FALSE(button->Interactable()) << "one cycle, unless infiniteButtonClick";
    EXPECT_FALSE(music->paused) << "the music the button paused is back";
}

TEST_F(RewardedButtonTest, TheInternalPrizeIsThePrizeTimesOneLessThanTheMultiplier) {
    Build();
    // 20 times (5 - 1) is 80, and 7 times (2 - 1) is 7. A multiplier of 1 gives 0, and a
    // multiplier of 0 would give -20 but is held at 0, so an offer can't take coins away.
    const std::pair<int, int> cases[] = {{20, 5}, {20, 1}, {20, 0}, {7, 2}};
    const int want[] = {80, 0, 0, 7};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        reward->SetRewardedPrize(cases[i].first).SetRewardedPrizeMultiplier(cases[i].second);
        EXPECT_EQ(reward->InternalPrizeAmount(), want[i]) << i;
    }
    reward->SetRewardedPrize(12.2f);
    EXPECT_EQ(reward->rewardedPrize, 13) << "a float prize is rounded up";
}

// The reward dialog says the offer's own multiplier (the double-coins offer's 2, not five).
TEST_F(RewardedButtonTest, TheRewardDialogSaysTheOffersMultiplier) {
    Build();
    // The multiplier travels as the argument after the key, so one text serves each factor. At 1
    // nothing is multiplied and the plain reward text is used.
    const std::pair<int, const char*> cases[] = {{2, "${{YourRewardIsFiveFold}};{2}"},
                                                 {5, "${{YourRewardIsFiveFold}};{5}"},
                                                 {1, "{Reward}"}};
    for (const auto& [multiplier, body] : cases) {
        // Without infiniteButtonClick the first cycle would switch the button off, and the clicks
        // of the next two cases would do nothing.
        reward->SetRewardedPrizeMultiplier(multiplier).SetInfiniteButtonClick(true);
        Watch(RewardedAdResult::Completed);
        ASSERT_TRUE(DialogOpen()) << multiplier;
        EXPECT_EQ(TextOf(*box, "NormalBody"), body) << multiplier;
        CloseDialog();
    }
    // The bodies above are compared as untranslated keys. This one is resolved through the
    // language table, which needs the assets root set in Build.
    EXPECT_EQ(Language::L10n::Of(engine).__("${{YourRewardIsFiveFold}};{2}"),
              "Your reward is multiplied by 2!");
}

TEST_F(RewardedButtonTest, WithoutAnActionThereIsNoDialogAndTheCycleEndsAtOnce) {
    Build(false);
    // With no action to hold back there is nothing for a dialog to delay, so the button goes off
    // and the music returns within Watch.
    Watch(RewardedAdResult::Completed);
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(music->paused);
}

// One way an advert can fail, with the event it must report, placement included.
struct FailureCase {
    RewardedAdResult result;
    const char* event;
};

class RewardedButtonFailure : public RewardedButtonTest,
                              public testing::WithParamInterface<FailureCase> {};

TEST_P(RewardedButtonFailure, ReportsItsEventAndShowsTheErrorDialog) {
    const auto [result, event] = GetParam();
    Build();
    reward->SetPlacement(RewardedPlacementFlags::other).SetInfiniteButtonClick(true);
    // NotReady comes from clicking with no advert loaded, not from a reported result. Watch can't
    // be used for it, because it marks an advert as ready first.
    if (result == RewardedAdResult::NotReady) {
        Click();  // nothing loaded
        Frames(3);
    } else {
        Watch(result);
    }
    // Stops the test here if nothing was reported, since back() on an empty vector is undefined.
    ASSERT_FALSE(Events().empty());
    // Compares the last event alone, because an advert that was shown has its show event before
    // the failure.
    EXPECT_EQ(Events().back(), event);
    ASSERT_TRUE(DialogOpen());
    // Failures use the box's page with an image, where rewards use the normal page.
    EXPECT_EQ(TextOf(*box, "WithImageBody"), "{NoAdToDisplay}");
    EXPECT_EQ(TextOf(*box, "WithImageNext"), "{Continue}");
    CloseDialog();
    EXPECT_EQ(actionRuns, 0) << "no action on failure";
    EXPECT_TRUE(button->Interactable()) << "infiniteButtonClick keeps it usable";
    EXPECT_FALSE(music->paused);
}

INSTANTIATE_TEST_SUITE_P(
    ZumRewardedAdComponent, RewardedButtonFailure,
    testing::Values(FailureCase{RewardedAdResult::Skipped, "ev_rewarded_skipped other"},
                    FailureCase{RewardedAdResult::Failed, "ev_rewarded_failed other"},
                    FailureCase{RewardedAdResult::NotReady, "ev_rewarded_notready other"}),
    [](const auto& param) {
        // Names each case after its result, so a failing run says which outcome broke. GoogleTest
        // needs these names to be unique and free of spaces.
        return std::string(ZUM::Services::Ads::RewardedAdResultName(param.param.result));
    });

TEST_F(RewardedButtonTest, PerformActionOnFailureRunsTheActionAfterTheErrorDialog) {
    Build();
    reward->performActionOnFailure = true;
    Watch(RewardedAdResult::Skipped);
    CloseDialog();
    EXPECT_EQ(actionRuns, 1);
    EXPECT_FALSE(button->Interactable());
}

TEST_F(RewardedButtonTest, AClickWhileNotInteractableDoesNothingAndReportsNothing) {
    Build();
    // An advert is ready, so the switched-off button is the one thing that can stop the click.
    fake->rewardedReady = true;
    button->SetInteractable(false);
    Click();
    Frames(3);
    EXPECT_TRUE(Events().empty());
    // Checks the wrapper as well as the events: an advert shown without a report would otherwise
    // pass unseen.
    EXPECT_EQ(std::count(wrapperCalls->begin(), wrapperCalls->end(), "RewardedAdShow"), 0);
}

TEST_F(RewardedButtonTest, DisablingGivesTheClickListBackAndReEnablingTakesItAgain) {
    Build();
    // Switches off the child with the component on it; the button's own object stays active and
    // can still be clicked.
    reward->Object().SetActive(false);
    Click();
    EXPECT_EQ(actionRuns, 1) << "the button's own list is back";
    EXPECT_TRUE(Events().empty());
    reward->Object().SetActive(true);
    // No advert is ready in this test so far, so the click taken over ends as NotReady, and the
    // action count must stay at 1.
    Click();
    EXPECT_EQ(actionRuns, 1) << "taken over again: the click shows an advert";
    EXPECT_EQ(Events().back(), "ev_rewarded_notready none");
    CloseDialog();
    // Taken over once more after another round: the action is still the button's own.
    reward->Object().SetActive(false);
    reward->Object().SetActive(true);
    Watch(RewardedAdResult::Completed);
    CloseDialog();
    // One run from the direct click and one from the completed advert. A repeated takeover that
    // lost the action, or stored it twice, would give another count.
    EXPECT_EQ(actionRuns, 2);
}

TEST_F(RewardedButtonTest, AnAdvertThatNeverReportsLeavesTheCycleOpen) {
    Build();
    fake->rewardedReady = true;
    Click();
    // No result is reported in these 30 frames, and the component must not make one up: no dialog,
    // no action, and the button is left as it was.
    Frames(30);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(actionRuns, 0);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(RewardedButtonTest, TheLureEventNamesThePlacementUnlessSwitchedOff) {
    Build();
    reward->SetPlacement(RewardedPlacementFlags::customise).SetupReady();
    // The second SetupReady runs with the lure event off, so the list must still hold just the
    // first one.
    reward->SetLureEventAllowed(false).SetupReady();
    EXPECT_EQ(Events(), std::vector<std::string>{"ev_rewarded_lure customise"});
}

}  // namespace

namespace {

/// The button with the game's wallet: the managers of start-up over a temporary save.
class RewardedButtonPrizeTest : public metatest::MetaFixture {
  protected:
    std::shared_ptr<std::vector<std::string>> wrapperCalls =
        std::make_shared<std::vector<std::string>>();
    ads_test::FakeAdWrapper* fake = nullptr;
    Gui::GenericMsgBox* box = nullptr;
    Gui::ZumButton* button = nullptr;
    ZumRewardedAdComponent* reward = nullptr;

    void Build() {
        ads_test::UseFakeWrapper(engine, wrapperCalls, fake);
        guitest::RecordingScreen& screen = AddScreen("Main");
        box = &AddGenericBox();
        engine::GameObject& b = Rect("ZumButton.Reward", screen.Object());
        button = &b.AddComponent<Gui::ZumButton>();
        // Does nothing, but has to be there: with an empty click list a completed advert opens no
        // dialog, and the first test below expects one.
        button->onClick.Add([this] {});
        reward = &b.AddComponent<ZumRewardedAdComponent>();
        AddManagers(false);
        managers->AddComponent<AdsManager>();
        manager->Open(&screen, {});
        Frames(2);
    }
};

TEST_F(RewardedButtonPrizeTest, MultiplierFiveTimesPrizeTwentyAddsEightyCoinsBeforeTheDialog) {
    Build();
    // Prizes are checked against this starting balance, so the tests don't depend on what a new
    // save holds.
    const std::int32_t before = Coins().CurrencyGet(ZUM::Currency::SoftCurrency);
    reward->SetRewardedPrize(20).SetRewardedPrizeMultiplier(5);
    fake->rewardedReady = true;
    button->onClick.Invoke();
    Frames(2);
    ads_test::FakeAdWrapper::Report(RewardedAdResult::Completed);
    Frames(3);
    ASSERT_EQ(manager->GetCurrentDialog(), box);
    // Read while the dialog is still open, so the coins are paid on the result and don't wait for
    // the player to close the box: 20 times (5 - 1) is 80.
    EXPECT_EQ(Coins().CurrencyGet(ZUM::Currency::SoftCurrency), before + 80);
}

TEST_F(RewardedButtonPrizeTest, AFailedAdvertOrInternalGivePrizeOffAddsNothing) {
    Build();
    const std::int32_t before = Coins().CurrencyGet(ZUM::Currency::SoftCurrency);
    reward->SetRewardedPrize(20).SetRewardedPrizeMultiplier(5).SetInfiniteButtonClick(true);
    fake->rewardedReady = true;
    button->onClick.Invoke();
    // Reported straight after the click with no frame between, unlike in Watch; the frames that
    // follow deliver it.
    ads_test::FakeAdWrapper::Report(RewardedAdResult::Skipped);
    Frames(4);
    // Closes the error dialog so that the first cycle is over before the second click.
    box->Next();
    Frames(5);
    // With the internal prize off, even a completed advert must leave the balance alone, though
    // prize and multiplier still come to 80.
    reward->SetInternalGivePrize(false);
    button->onClick.Invoke();
    ads_test::FakeAdWrapper::Report(RewardedAdResult::Completed);
    Frames(4);
    EXPECT_EQ(Coins().CurrencyGet(ZUM::Currency::SoftCurrency), before);
}

}  // namespace
