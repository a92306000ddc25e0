// The store-review prompt: when it may appear, what each answer records, and
// the store page it opens.
#include <gtest/gtest.h>

#include "engine/net/WebAddress.h"
#include "meta/MetaTestSupport.h"
#include "meta/review/StoreReviewHelper.h"
#include "services/keys/ApiKeyManager.h"

namespace {

using ZUM::StoreReviewHelper;

// Walks the review prompt from its conditions through the dialog to the recorded answer. SetUp
// registers a menu that allows reviews, a shop, the dialog and a popup, then adds the managers and
// opens the menu. StoreReviewHelper works through static calls, so the tests read its effects from
// the current dialog, the saved progress and the captured links. Opening and closing take frames,
// hence the Frames calls before the dialog is checked.
class StoreReviewTest : public metatest::MetaFixture {
  protected:
    guitest::RecordingScreen* menu = nullptr;
    std::vector<std::string> opened;

    void SetUp() override {
        menu = &AddScreen("Menu");
        menu->storeReviewAllowed = true;
        AddScreen("Shop");
        AddDialog("StoreReview");
        AddPopup("Pause");
        AddManagers();
        // Captures the address instead of starting a browser; returning true reports the link as
        // opened.
        engine.Service<engine::net::WebAddresses>().SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ZUM::Managers::ApiKeyManager::Add("appid", "games.example.app");
        Open("Menu");
    }
    void Open(const std::string& screen) {
        manager->Open(screen, {});
        Frames(30);
    }
    ZUM::Saves::PlayerProgressSave& Progress() { return Saves().PlayerProgressSave(); }
    std::string CurrentDialog() const {
        auto* d = manager->GetCurrentDialog();
        return d ? d->GetGUIElemName() : "";
    }
};

TEST_F(StoreReviewTest, WithTheDefaultsACalmMenuShowsThePromptAndStampsTheTime) {
    EXPECT_TRUE(StoreReviewHelper::StoreReviewReady());
    EXPECT_TRUE(StoreReviewHelper::Show(false));
    EXPECT_TRUE(Saves().SaveScheduled());
    Frames(30);
    EXPECT_EQ(CurrentDialog(), "StoreReview");
    // The time is stamped on showing, before any answer; the opened flag waits for the answer.
    EXPECT_EQ(Progress().StoreReviewPreviousTimestamp(), NOW);
    EXPECT_FALSE(Progress().StoreReviewOpened());
    // The dialog itself is now in the way.
    EXPECT_FALSE(StoreReviewHelper::Show(false));
}

TEST_F(StoreReviewTest, APopupOrAScreenWithoutReviewsKeepsItAwayUnlessForced) {
    manager->OpenPopup("Pause");
    Frames(30);
    EXPECT_FALSE(StoreReviewHelper::Show(false));
    // A refused attempt leaves the stamp at 0, so it does not start the cooldown.
    EXPECT_EQ(Progress().StoreReviewPreviousTimestamp(), 0);
    EXPECT_TRUE(StoreReviewHelper::Show(true));
    Frames(30);
    EXPECT_EQ(CurrentDialog(), "StoreReview");
    // With dialog and popup closed, the shop screen is what remains to make GuiConditions() fail.
    manager->CloseDialog();
    manager->ClosePopup();
    Open("Shop");
    EXPECT_FALSE(StoreReviewHelper::GuiConditions());
}

TEST_F(StoreReviewTest, TheCooldownCountsDaysAndNeedsMoreThanTheWholeOfIt) {
    StoreReviewHelper::HoursCooldownFunc() = [] { return 2; };
    struct Case {
        std::int64_t ago;
        bool ready;
    };
    // The value 2 counts as days: 2 * 86400 = 172800 s. 100000 s is almost 28 hours, well past two
    // hours, and is still refused; exactly 172800 is refused too, and one second more passes.
    for (const Case c : {Case{100000, false}, Case{172800, false}, Case{172801, true}}) {
        Progress().SetStoreReviewPreviousTimestamp(NOW - c.ago);
        EXPECT_EQ(StoreReviewHelper::TimeConditions(), c.ready) << c.ago;
        EXPECT_EQ(StoreReviewHelper::StoreReviewReady(), c.ready) << c.ago;
    }
    // The last case left the cooldown met, so the false result comes from this requirement.
    StoreReviewHelper::ProjectRequirementFunc() = [] { return false; };
    EXPECT_FALSE(StoreReviewHelper::StoreReviewReady());
}

TEST_F(StoreReviewTest, LaterOnlyRefreshesTheTimeAndNeverEndsItForGood) {
    StoreReviewHelper::OnClickLater();
    EXPECT_FALSE(Progress().StoreReviewOpened());
    // The default cooldown is -1, as the last test reads it, so even a stamp of NOW holds nothing
    // back.
    EXPECT_TRUE(StoreReviewHelper::StoreReviewReady());
    StoreReviewHelper::OnClickNever();
    EXPECT_TRUE(Progress().StoreReviewOpened());
    // Thirty days change nothing: after "never" the saved flag decides, not the cooldown. A forced
    // Show still gets past it.
    for (std::int64_t later : {0, 86400 * 30}) {
        now = NOW + later;
        EXPECT_FALSE(StoreReviewHelper::StoreReviewReady());
        EXPECT_FALSE(StoreReviewHelper::Show(false));
    }
    EXPECT_TRUE(StoreReviewHelper::Show(true));
}

TEST_F(StoreReviewTest, ReviewOpensTheStorePageClosesTheDialogAndRecordsTheAnswer) {
    StoreReviewHelper::Show(true);
    Frames(30);
    StoreReviewHelper::OnClickReview();
    Frames(30);
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://play.google.com/store/apps/details?id=games.example.app"}));
    EXPECT_EQ(CurrentDialog(), "");
    EXPECT_TRUE(Progress().StoreReviewOpened());
    EXPECT_FALSE(StoreReviewHelper::StoreReviewReady());
}

TEST_F(StoreReviewTest, ReplacedCallbacksAreUsed) {
    int opens = 0, linked = 0;
    // Opens nothing and returns null; Show still answers true, and no dialog stands at the end.
    StoreReviewHelper::OpenStoreReviewGuiElementFunc() = [&]() -> Gui::GuiElement* {
        ++opens;
        return nullptr;
    };
    StoreReviewHelper::OnStoreLinkOpenedCallback() = [&] { ++linked; };
    EXPECT_TRUE(StoreReviewHelper::Show(false));
    StoreReviewHelper::OnClickReview();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(CurrentDialog(), "");
    // The stored lambdas refer to this test's local counters, so they must be dropped before those
    // go out of scope.
    StoreReviewHelper::ResetCallbacks();
    EXPECT_EQ(StoreReviewHelper::HoursCooldownFunc()(), -1);
}

}  // namespace
