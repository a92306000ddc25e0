// The reusables manager behind the GUI's dependency seam: screens show what they list,
// popups borrow reusables and give them back where they stood, the blacklist, and the
// shared back button following the GUI manager's back state.
#include "gui/reusables/ReusablesManager.h"

#include <gmock/gmock.h>

#include "../GuiTestScene.h"
#include "engine/core/Log.h"
#include "gui/reusables/ReusableHolder.h"

namespace {

using ::testing::ElementsAre;
using namespace guitest;

// Sets up a main menu that lists Back and Coins, and a screen that lists only Back. Loading is
// left to the tests, so that popups and their lists can be added first.
class ReusablesTest : public GuiFixture {
  protected:
    engine::GameObject* reusablesObject = nullptr;
    Gui::ReusablesManager* reusables = nullptr;
    engine::GameObject* back = nullptr;
    engine::GameObject* coins = nullptr;
    RecordingScreen* menu = nullptr;
    RecordingScreen* b = nullptr;

    // Both reusables are children of the manager's object, which is how they end up in
    // allReusables on loading. They start hidden, so one that is visible later was shown by the
    // manager.
    ReusablesTest() {
        reusablesObject = &Rect("Reusables", *root);
        reusables = &reusablesObject->AddComponent<Gui::ReusablesManager>();
        back = &Rect("ZumButton.Back", *reusablesObject);
        coins = &Rect("Coins", *reusablesObject);
        // An offset other than zero makes it visible whether the local position survives the move
        // to a popup and back.
        coins->SetLocalPosition({12, -30, 0});
        back->SetActive(false);
        coins->SetActive(false);
        menu = &AddScreen("MainMenu");
        b = &AddScreen("B");
        Want(*menu, {"ZumButton.Back", "Coins"});
        Want(*b, {"ZumButton.Back"});
    }
    // The list lives in a holder component on the screen or popup itself, not in the manager.
    static void Want(Gui::GuiElement& e, std::vector<std::string> names) {
        e.Object().AddComponent<Gui::ReusableHolder>().reusables = std::move(names);
    }
    // Looked up again on each call, and null when there is no such child, so the tests assert on
    // it before relying on it.
    engine::GameObject* PopupContainer() { return popups->FindChild("Popups.Reusables"); }
};

TEST_F(ReusablesTest, ScreensShowExactlyWhatTheyListAndBackOnlyWhenBackIsPossible) {
    Load();
    ASSERT_EQ(reusables->allReusables.size(), 2u);
    manager->Open(menu, {});
    // The main menu lists Back, but nothing lies behind it: the back button stays hidden.
    EXPECT_FALSE(manager->IsBackable());
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_TRUE(coins->ActiveSelf());
    manager->Open(b, {});
    EXPECT_TRUE(manager->IsBackable());
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_FALSE(coins->ActiveSelf());
    // A reusable the screen does not list is only hidden; it is not moved away from its parent.
    EXPECT_EQ(coins->Parent(), reusablesObject);
    EXPECT_THAT(reusables->activeReusables, ElementsAre("ZumButton.Back"));
    // Returning to the menu hides Back again, because its visibility depends on the manager's back
    // state as well as on the screen's list.
    manager->Back();
    Frames(2);
    EXPECT_EQ(manager->GetCurrent(), menu);
    EXPECT_FALSE(back->ActiveSelf());
}

// Screen B does not list Coins, so the popup takes a hidden object. Opening moves it into the
// popup container and shows it; closing has to restore the parent and the hidden state, not just
// one of them.
TEST_F(ReusablesTest, APopupBorrowsAHiddenReusableAndPutsItBackHidden) {
    auto& popup = AddPopup("Shop");
    Want(popup, {"Coins"});
    Load();
    manager->Open(menu, {});
    manager->Open(b, {});
    manager->OpenPopup(&popup);
    Frames(1);
    ASSERT_NE(PopupContainer(), nullptr);
    EXPECT_EQ(popups->Children().back(), PopupContainer());
    EXPECT_EQ(coins->Parent(), PopupContainer());
    EXPECT_TRUE(coins->ActiveSelf());
    EXPECT_THAT(reusables->activeReusables, ElementsAre("ZumButton.Back", "Coins"));
    // One snapshot per borrowed reusable is kept while the popup is open. The list must be empty
    // after closing, or old entries would remain for the next time.
    ASSERT_EQ(popup.Object().GetComponent<Gui::ReusableHolder>()->SnaphotList().size(), 1u);

    manager->ClosePopup();
    Frames(2);
    EXPECT_EQ(coins->Parent(), reusablesObject);
    EXPECT_FALSE(coins->ActiveSelf());
    EXPECT_FLOAT_EQ(coins->LocalPosition().x, 12);  // local values kept both ways
    EXPECT_FLOAT_EQ(coins->LocalPosition().y, -30);
    EXPECT_THAT(reusables->activeReusables, ElementsAre("ZumButton.Back"));
    EXPECT_TRUE(popup.Object().GetComponent<Gui::ReusableHolder>()->SnaphotList().empty());
}

// Back is already visible on screen B when the popup takes it. Closing must therefore leave it
// visible, and its name may appear only once among the active ones.
TEST_F(ReusablesTest, APopupBorrowsAShownReusableAndItStaysShownAfterwards) {
    auto& popup = AddPopup("Info");
    Want(popup, {"ZumButton.Back"});
    Load();
    manager->Open(menu, {});
    manager->Open(b, {});
    manager->OpenPopup(&popup);
    Frames(1);
    EXPECT_EQ(back->Parent(), PopupContainer());
    EXPECT_TRUE(back->ActiveSelf());
    manager->ClosePopup();
    Frames(2);
    EXPECT_EQ(back->Parent(), reusablesObject);
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_THAT(reusables->activeReusables, ElementsAre("ZumButton.Back"));
}

TEST_F(ReusablesTest, BlacklistedReusablesNeverShowUntilRemovedFromTheList) {
    Load();
    reusables->AddReusableToBlacklist("Coins");
    // The repeated name is not stored twice, so the single removal further down is enough to free
    // it.
    reusables->AddReusableToBlacklist("Coins");
    EXPECT_EQ(reusables->blacklistedReusables.size(), 1u);
    manager->Open(menu, {});
    EXPECT_FALSE(coins->ActiveSelf());
    manager->Open(b, {});
    reusables->RemoveReusableFromBlacklist("Coins");
    // The screen is opened again after the removal, since opening is what applies its list. B is
    // opened in between, so the menu is not the current screen at that point.
    manager->Open(menu, {});
    Frames(2);
    EXPECT_TRUE(coins->ActiveSelf());
}

// No object is called Gems, so it is warned about and skipped, and Coins after it in the list is
// still borrowed.
TEST_F(ReusablesTest, AMissingReusableWarnsAndIsSkippedButKeptByName) {
    auto& popup = AddPopup("Odd");
    Want(popup, {"Gems", "Coins"});
    Load();
    manager->Open(menu, {});
    engine::LogCapture log;
    manager->OpenPopup(&popup);
    Frames(1);
    EXPECT_TRUE(log.Contains("Missing reusable Gems @ allReusables dict"));
    EXPECT_EQ(coins->Parent(), PopupContainer());
    // The list holds names and not visible objects: Gems has no object at all, and Back is listed
    // on the main menu although it is hidden there. The names already active come first, and only
    // Gems is new.
    EXPECT_THAT(reusables->activeReusables, ElementsAre("ZumButton.Back", "Coins", "Gems"));
}

// The holder works without a scene. Add reports by its result whether the name was new.
TEST(ReusableHolder, AddsNamesOnce) {
    Gui::ReusableHolder holder;
    EXPECT_FALSE(holder.NotEmpty());
    EXPECT_TRUE(holder.Add("Coins"));
    EXPECT_FALSE(holder.Add("Coins"));
    EXPECT_TRUE(holder.Has("Coins"));
    EXPECT_TRUE(holder.NotEmpty());
}

}  // namespace
