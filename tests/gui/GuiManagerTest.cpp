// The GUI manager's sequencing: screens with the back stack, popups and
// dialogs, the order in which things close and open, the decisions where the
// rules leave room (replacement without leaving animations, re-opening the open
// screen, overtaken requests), forced open and close, and the privacy flow.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuiTestScene.h"
#include "core/BackgroundManager.h"
#include "core/InputManager.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace {

using namespace guitest;
using Gui::ElemState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared setup for the sequencing tests. Elements and their animations are configured first, then
// Load() prepares the manager, then requests are made. Each Take() hands over what was journaled
// since the previous one, so a bare Take() only discards setup entries. An element without
// animations opens or closes entirely inside the call, which is why many tests never advance time.
class GuiManagerTest : public GuiFixture {
  protected:
    // Null until BuildScreens() has run; a test that skips it must not touch these three.
    RecordingScreen* menu = nullptr;
    RecordingScreen* b = nullptr;
    RecordingScreen* c = nullptr;

    // Call it before Load(), so that preparation finds the screens. The short names given here are
    // the ones seen in the journal and on the stack; the objects and the analytics events carry
    // the longer "SingleScreen.MainMenu" form.
    void BuildScreens() {
        menu = &AddScreen("MainMenu");
        b = &AddScreen("B");
        c = &AddScreen("C");
    }
    // Names from the oldest entry to the newest: after opening the menu, B and C it gives
    // MainMenu, B, and Back takes from the end.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (Gui::SingleScreen* s : manager->ScreensStack()) names.push_back(s->GetGUIElemName());
        return names;
    }
    // Gives a completion action that writes `what` into the same journal as the elements' hooks,
    // so one expectation checks where the completion falls among them. The action owns its string
    // but refers to the fixture, so it must not run after the test has ended.
    Gui::GuiManager::Action Mark(std::string what) {
        return [this, what = std::move(what)] { journal.push_back(what); };
    }
};

TEST_F(GuiManagerTest, PreparationClosesEveryScreenPopupAndDialog) {
    BuildScreens();
    auto& p = AddPopup("P");
    auto& d = AddDialog("D");
    Load();
    // The list type is spelled out because the pointers have different types, from which a plain
    // braced list could not deduce a common one.
    for (Gui::GuiElement* e : std::initializer_list<Gui::GuiElement*>{menu, b, c, &p, &d}) {
        EXPECT_FALSE(e->Object().ActiveSelf()) << e->Object().Name();
        EXPECT_EQ(e->State(), ElemState::Closed);
    }
    EXPECT_EQ(Gui::GuiManager::Instance(), manager);
    EXPECT_NE(firstLayer->FindChild("firstLayerDummyObject"), nullptr);
    EXPECT_NE(secondLayer->FindChild("secondLayerDummyObject"), nullptr);
}

// Only the menu's exit (0.3 s) and B's entrance (0.4 s) matter to the replacement, and they run
// one after the other. After 0.35 s the menu is gone and B is about 0.05 s into its entrance;
// another 0.45 s brings the total to 0.8 s, past the 0.7 s both need.
TEST_F(GuiManagerTest, ScreenBReplacesScreenAInTheDocumentedOrder) {
    BuildScreens();
    Animate(*menu, 0.2f, 0.3f);
    Animate(*b, 0.4f, 0.3f);
    Load();
    manager->Open(menu, Mark("menu open"));
    Seconds(0.3);
    Take();

    manager->Open(b, Mark("B open"));
    EXPECT_EQ(manager->GetCurrent(), b);  // current from the request on
    EXPECT_EQ(manager->ElemToOpen(), b);
    // The old screen is blocked and pushed at the request itself, before its exit animation has
    // run, so a tap during the animation cannot reach it.
    EXPECT_FALSE(menu->canvasGroup->Interactable());
    EXPECT_THAT(StackNames(), ElementsAre("MainMenu"));
    EXPECT_THAT(Take(), ElementsAre("MainMenu.BeforeLeave", "MainMenu.exit.Prepare",
                                    "MainMenu.exit.Trigger"));
    Seconds(0.35);
    // The menu has left; B is entering, visible but not interactable.
    EXPECT_THAT(Take(), ElementsAre("MainMenu.AfterLeave", "B.enter.Prepare", "B.BeforeEnter",
                                    "B.enter.Trigger"));
    // Zombie is the state between Closed and Open; a dialog that is leaving reports it too.
    EXPECT_EQ(b->State(), ElemState::Zombie);
    EXPECT_TRUE(b->IsVisible());
    EXPECT_FALSE(b->canvasGroup->Interactable());
    Seconds(0.45);
    EXPECT_THAT(Take(), ElementsAre("B.AfterEnter", "B open"));
    EXPECT_EQ(manager->ElemToOpen(), nullptr);
    EXPECT_TRUE(b->canvasGroup->Interactable());
    // Take() empties only the journal. The lists in `deps` keep growing, so the menu's own opening
    // is still the first entry here.
    EXPECT_THAT(deps->events, ElementsAre("ev_gui_open_screen name=SingleScreen.MainMenu",
                                          "ev_gui_open_screen name=SingleScreen.B"));
    EXPECT_THAT(deps->sounds, ElementsAre("guiSinglescreenOpened", "guiSinglescreenOpened"));
}

// The post-close action runs only when the menu has left, so the Open inside it meets a closed
// screen and enters it afresh. With no animations, the whole chain finishes within the Close call.
TEST_F(GuiManagerTest, ClosingWithAPostCloseActionThatOpensTheSameScreenEntersItAgain) {
    BuildScreens();
    Load();
    manager->Open(menu, {});
    Take();
    manager->Close([this] { manager->Open(menu, Mark("again")); });
    EXPECT_THAT(Take(), ElementsAre("MainMenu.BeforeLeave", "MainMenu.AfterLeave",
                                    "MainMenu.BeforeEnter", "MainMenu.AfterEnter", "again"));
    EXPECT_EQ(menu->State(), ElemState::Open);
    EXPECT_TRUE(menu->canvasGroup->Interactable());
    EXPECT_THAT(StackNames(), IsEmpty());
}

// Leaving and entering take 0.2 s each, so 0.6 s covers both. The completion waits for the second
// entrance and does not run when the screen has merely closed.
TEST_F(GuiManagerTest, OpeningTheOpenCurrentScreenClosesAndEntersItAgain) {
    BuildScreens();
    Animate(*menu, 0.2f, 0.2f);
    Load();
    manager->Open(menu, {});
    Seconds(0.3);
    Take();
    manager->Open(menu, Mark("reopened"));
    Seconds(0.6);
    EXPECT_THAT(Take(), ElementsAre("MainMenu.BeforeLeave", "MainMenu.exit.Prepare",
                                    "MainMenu.exit.Trigger", "MainMenu.AfterLeave",
                                    "MainMenu.enter.Prepare", "MainMenu.BeforeEnter",
                                    "MainMenu.enter.Trigger", "MainMenu.AfterEnter", "reopened"));
    EXPECT_EQ(menu->State(), ElemState::Open);
    EXPECT_TRUE(menu->canvasGroup->Interactable());
    EXPECT_THAT(StackNames(), IsEmpty());  // a screen is never pushed over itself
}

// The second request comes 0.1 s into a 0.4 s entrance. It must not restart the screen: the hooks
// run once, and both completions run at the end in the order of the requests.
TEST_F(GuiManagerTest, OpeningTheCurrentScreenWhileItEntersJoinsTheOpening) {
    BuildScreens();
    Animate(*menu, 0.4f, 0.2f);
    Load();
    manager->Open(menu, Mark("first"));
    Seconds(0.1);
    manager->Open(menu, Mark("second"));
    Seconds(0.4);
    EXPECT_THAT(Take(),
                ElementsAre("MainMenu.enter.Prepare", "MainMenu.BeforeEnter",
                            "MainMenu.enter.Trigger", "MainMenu.AfterEnter", "first", "second"));
}

// The stack goes from MainMenu, B to MainMenu to empty. If Back pushed the screen it leaves, C
// would land on the stack at the first step and a second Back would return to C instead of the
// menu.
TEST_F(GuiManagerTest, BackReturnsThroughTheStackWithoutPushingTheScreenItLeaves) {
    BuildScreens();
    Load();
    manager->Open(menu, {});
    manager->Open(b, {});
    manager->Open(c, {});
    EXPECT_THAT(StackNames(), ElementsAre("MainMenu", "B"));
    manager->Back();
    EXPECT_EQ(manager->GetCurrent(), b);
    EXPECT_THAT(StackNames(), ElementsAre("MainMenu"));
    manager->Back();
    EXPECT_EQ(manager->GetCurrent(), menu);
    EXPECT_THAT(StackNames(), IsEmpty());
    EXPECT_FALSE(manager->IsBackable());
    Take();
    manager->Back();  // nothing to go back to
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(GuiManagerTest, BackWithOnlyTheCurrentMainMenuOnTheStackPopsItAndOpensNothing) {
    BuildScreens();
    Load();
    manager->Open(menu, {});
    // The cleanup leaves MainMenu on the stack although it is also the current screen. Back then
    // removes the entry but must not open it: an ordinary Open of the current screen would close
    // and enter it again, and the journal would show that.
    manager->CleanupScreenStack();
    EXPECT_THAT(StackNames(), ElementsAre("MainMenu"));
    Take();
    manager->Back();
    EXPECT_THAT(StackNames(), IsEmpty());
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(manager->GetCurrent(), menu);
}

TEST_F(GuiManagerTest, ANonStackableScreenIsNeverPushedSoBackSkipsIt) {
    BuildScreens();
    // The flag matters when B is left, not when it is opened: opening C pushes nothing for B, so
    // the stack keeps the MainMenu entry pushed when B replaced the menu.
    b->stackable = false;
    Load();
    manager->Open(menu, {});
    manager->Open(b, {});
    manager->Open(c, {});
    EXPECT_THAT(StackNames(), ElementsAre("MainMenu"));
    manager->Back();
    EXPECT_EQ(manager->GetCurrent(), menu);
}

// Differs from the recording dialog only in refusing Back.
class NonBackableDialog : public RecordingDialog {
    VANTLE_COMPONENT(NonBackableDialog)
  public:
    bool IsBackable() const override { return false; }
};

// A popup is open and MainMenu is on the stack, so Back would have work to do on every layer below
// the dialog. The refusal must stop it completely; it must not fall through to the popup or the
// screen.
TEST_F(GuiManagerTest, BackWhileANonBackableDialogIsOpenDoesNothingAtAll) {
    BuildScreens();
    auto& popup = AddPopup("P");
    auto& dialog = AddElement<NonBackableDialog>("Dialog.Sticky", *dialogs);
    Load();
    manager->Open(menu, {});
    manager->Open(b, {});
    manager->OpenPopup(&popup);
    manager->OpenDialog(&dialog, true);
    Take();
    manager->Back();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(manager->GetCurrentDialog(), &dialog);
    EXPECT_EQ(manager->GetCurrentPopup(), &popup);
    EXPECT_EQ(manager->GetCurrent(), b);
}

// The InputManager is created after the GUI root, so the binding may not rely on it being ready
// when the GUI is prepared. The first frame gives the GUI its chance to bind; the key is pushed
// only after that, and its effect is checked one frame later.
TEST_F(GuiManagerTest, TheBackKeyReachesBackWhicheverManagerIsPreparedFirst) {
    BuildScreens();
    auto& popup = AddPopup("P");
    engine::InputSystem input(engine);
    scene.CreateObject("Input").AddComponent<ZUM::Managers::InputManager>();  // after the GUI root
    Load();
    manager->Open(menu, {});
    manager->OpenPopup(&popup);
    Frames(1);  // the GUI binds the back key before its first frame at the latest
    input.Push({engine::InputEvent::Type::KeyDown, {}, 0, "Escape"});
    Frames(1);
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(popup.State(), ElemState::Closed);
}

// Each of the three leaving animations takes 0.2 s and they run in turn, 0.6 s in all, so 0.8 s is
// enough for B to be open as well. The order is from the top layer down: dialog, popup, screen,
// and only then the new screen.
TEST_F(GuiManagerTest, OpeningBWhileAPopupAndADialogAreOpenClosesDialogPopupAndAInTurn) {
    BuildScreens();
    auto& popup = AddPopup("P");
    auto& dialog = AddDialog("D");
    Animate(*menu, -1, 0.2f);
    Animate(popup, -1, 0.2f);
    Animate(dialog, -1, 0.2f);
    // Removing the entering animations lets all three open within their calls, so only the leaving
    // takes time.
    for (Gui::GuiElement* e : std::initializer_list<Gui::GuiElement*>{menu, &popup, &dialog})
        e->onEnter.Reset();
    Load();
    manager->Open(menu, {});
    manager->OpenPopup(&popup);
    manager->OpenDialog(&dialog, false);
    Take();
    manager->Open(b, Mark("B open"));
    // The dialog is forgotten as soon as it is asked to close, while its animation still runs.
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    EXPECT_EQ(manager->GetCurrent(), menu);  // A stays current until its turn
    Seconds(0.8);
    // Each element below regains its focus as the one above it is asked to close.
    EXPECT_THAT(Take(),
                ElementsAre("D.BeforeLeave", "D.exit.Prepare", "D.exit.Trigger", "P.FocusRetrieved",
                            "D.AfterLeave", "P.BeforeLeave", "P.exit.Prepare", "P.exit.Trigger",
                            "MainMenu.FocusRetrieved", "P.AfterLeave", "MainMenu.BeforeLeave",
                            "MainMenu.exit.Prepare", "MainMenu.exit.Trigger", "MainMenu.AfterLeave",
                            "B.BeforeEnter", "B.AfterEnter", "B open"));
    EXPECT_EQ(manager->GetCurrent(), b);
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
}

TEST_F(GuiManagerTest, OpeningTheCurrentPopupAgainReturnsItAndDoesNothingElse) {
    BuildScreens();
    auto& popup = AddPopup("P");
    Load();
    manager->Open(menu, {});
    EXPECT_EQ(manager->OpenPopup(&popup), &popup);
    Take();
    deps->events.clear();
    // The lookup by name must find the same popup as the pointer did. Repeating the request runs
    // no hooks and sends no second analytics event.
    EXPECT_EQ(manager->OpenPopup("P"), &popup);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(deps->events, IsEmpty());
}

// The popup remembers the screen below it as its context and blocks it while open. Without a
// leaving animation the close completes inside the call, so "closed" comes before the screen's
// FocusRetrieved; with an animation the focus returns first and AfterLeave follows later.
TEST_F(GuiManagerTest, APopupTakesFocusFromItsScreenAndGivesItBackWhenAskedToClose) {
    BuildScreens();
    auto& popup = AddPopup("P");
    popup.promptSoundAllowed = true;
    Load();
    manager->Open(menu, {});
    Take();
    deps->sounds.clear();
    manager->OpenPopup(&popup);
    EXPECT_EQ(popup.Context(), menu);
    EXPECT_FALSE(menu->canvasGroup->Interactable());
    EXPECT_THAT(deps->sounds, ElementsAre("guiPopupOpened"));
    EXPECT_EQ(deps->events.back(), "ev_gui_open_popup name=Popup.P");
    manager->ClosePopup(Mark("closed"));
    EXPECT_TRUE(menu->canvasGroup->Interactable());
    EXPECT_THAT(Take(),
                ElementsAre("MainMenu.FocusLost", "P.BeforeEnter", "P.AfterEnter", "P.BeforeLeave",
                            "P.AfterLeave", "closed", "MainMenu.FocusRetrieved"));
}

// The first popup closes completely inside the OpenPopup call, and the request is then repeated.
// The danger is entering the second popup twice, or leaving it blocked; the journal rules out the
// first and the canvas group check the second.
TEST_F(GuiManagerTest, APopupReplacingAPopupWithoutLeavingAnimationIsEnteredOnceAndUsable) {
    BuildScreens();
    auto& first = AddPopup("First");
    auto& second = AddPopup("Second");
    Load();
    manager->Open(menu, {});
    manager->OpenPopup(&first);
    Take();
    manager->OpenPopup(&second);
    // The repeated request finds no popup left and takes the screen's focus for the new one.
    EXPECT_THAT(Take(), ElementsAre("First.BeforeLeave", "First.AfterLeave", "MainMenu.FocusLost",
                                    "Second.BeforeEnter", "Second.AfterEnter"));
    EXPECT_EQ(manager->GetCurrentPopup(), &second);
    EXPECT_EQ(second.State(), ElemState::Open);
    EXPECT_TRUE(second.canvasGroup->Interactable());
    EXPECT_FALSE(menu->canvasGroup->Interactable());
}

TEST_F(GuiManagerTest, APopupReplacingAnAnimatedPopupEntersWhileTheOldOneLeaves) {
    BuildScreens();
    auto& first = AddPopup("First");
    auto& second = AddPopup("Second");
    Animate(first, -1, 0.3f);
    first.onEnter.Reset();
    Load();
    manager->Open(menu, {});
    manager->OpenPopup(&first);
    Take();
    manager->OpenPopup(&second);
    EXPECT_EQ(manager->GetCurrentPopup(), &second);
    EXPECT_THAT(Take(),
                ElementsAre("First.BeforeLeave", "First.exit.Prepare", "First.exit.Trigger",
                            "MainMenu.FocusRetrieved", "Second.BeforeEnter", "Second.AfterEnter"));
    Seconds(0.4);
    EXPECT_THAT(Take(), ElementsAre("First.AfterLeave"));
    // The old popup's late end must not clear the current popup or block the new one, which took
    // its place 0.4 s earlier.
    EXPECT_EQ(manager->GetCurrentPopup(), &second);
    EXPECT_TRUE(second.canvasGroup->Interactable());
}

TEST_F(GuiManagerTest,
       ADialogReplacingADialogWithoutLeavingAnimationOpensAndKeepsTheScreenBlocked) {
    BuildScreens();
    auto& first = AddDialog("First");
    auto& second = AddDialog("Second");
    Load();
    manager->Open(menu, {});
    manager->OpenDialog(&first, true);
    Take();
    manager->OpenDialog(&second, true);
    EXPECT_THAT(Take(), ElementsAre("First.BeforeLeave", "First.AfterLeave", "MainMenu.FocusLost",
                                    "Second.BeforeEnter", "Second.AfterEnter"));
    EXPECT_EQ(manager->GetCurrentDialog(), &second);
    EXPECT_EQ(second.State(), ElemState::Open);
    EXPECT_TRUE(second.canvasGroup->Interactable());
    // The old dialog's closing must not leave the screen usable beneath the new dialog.
    EXPECT_FALSE(menu->canvasGroup->Interactable());
}

// B is requested at 0 s and C at 0.1 s, both while the menu's 0.3 s exit runs. When the menu has
// left, only C may enter. B never starts to enter and its completion is dropped, so a caller
// cannot count on a completion once a later request has overtaken it.
TEST_F(GuiManagerTest, ALaterScreenRequestWinsOverOneStillWaitingForAScreenToLeave) {
    BuildScreens();
    Animate(*menu, -1, 0.3f);
    menu->onEnter.Reset();
    Load();
    manager->Open(menu, {});
    manager->Open(b, Mark("B open"));
    Seconds(0.1);
    manager->Open(c, Mark("C open"));
    Seconds(0.5);
    EXPECT_EQ(manager->GetCurrent(), c);
    EXPECT_EQ(c->State(), ElemState::Open);
    EXPECT_EQ(b->State(), ElemState::Closed);
    EXPECT_EQ(menu->State(), ElemState::Closed);
    const Journal j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "C open"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "B open"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "B.BeforeEnter"), 0);
}

TEST_F(GuiManagerTest, ADialogCancelRunsItsActionAfterClosingAndIsForgottenForTheNextOpening) {
    BuildScreens();
    auto& dialog = AddDialog("D");
    auto& cancelButton = Rect("ZumButton.Cancel", dialog.Object()).AddComponent<Gui::NamedButton>();
    Load();
    manager->Open(menu, {});
    // The second argument decides whether the cancel button is shown: false hides it here, true
    // shows it below.
    manager->OpenDialog(&dialog, false);
    EXPECT_FALSE(cancelButton.Object().ActiveSelf());
    manager->CloseDialog({});
    manager->OpenDialog(&dialog, true);
    EXPECT_TRUE(cancelButton.Object().ActiveSelf());
    // The action records the dialog's state at the moment it runs, which proves that it comes
    // after the closing and not merely after the request.
    dialog.SetCancelAction([this, &dialog] {
        journal.push_back(std::string("cancelled, dialog ") +
                          std::string(Gui::ElemStateName(dialog.State())));
    });
    Take();
    dialog.Cancel();
    EXPECT_THAT(Take(), ElementsAre("D.BeforeLeave", "D.AfterLeave", "cancelled, dialog Closed",
                                    "MainMenu.FocusRetrieved"));
    // Opening clears the cancel action left by the previous use, so this Cancel only closes the
    // dialog. Otherwise an old caller's action would run for a new question.
    manager->OpenDialog(&dialog, true);
    EXPECT_FALSE(dialog.cancelAction);
    dialog.Cancel();
    EXPECT_THAT(Take(), ElementsAre("MainMenu.FocusLost", "D.BeforeEnter", "D.AfterEnter",
                                    "D.BeforeLeave", "D.AfterLeave", "MainMenu.FocusRetrieved"));
}

// The checks come straight after CloseDialog, with the 0.3 s exit still running: the dialog is
// mid-transition, yet it is no longer current and the screen is usable again.
TEST_F(GuiManagerTest, ADialogIsForgottenAsSoonAsItStartsLeaving) {
    BuildScreens();
    auto& dialog = AddDialog("D");
    Animate(dialog, -1, 0.3f);
    dialog.onEnter.Reset();
    Load();
    manager->Open(menu, {});
    manager->OpenDialog(&dialog, true);
    manager->CloseDialog({});
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    EXPECT_EQ(dialog.State(), ElemState::Zombie);
    EXPECT_TRUE(menu->canvasGroup->Interactable());
}

// The dialog is closed at 0 s, requested again at 0.1 s and gone at 0.3 s; the checks at 0.5 s
// find it open. The close's completion runs before the new entrance begins, so neither request is
// lost.
TEST_F(GuiManagerTest, ADialogAskedToOpenWhileItLeavesOpensOnceItHasLeftAndBothRequestsComplete) {
    BuildScreens();
    auto& dialog = AddDialog("D");
    Animate(dialog, -1, 0.3f);
    dialog.onEnter.Reset();
    Load();
    manager->Open(menu, {});
    manager->OpenDialog(&dialog, true);
    manager->CloseDialog(Mark("closed"));
    Seconds(0.1);
    manager->OpenDialog(&dialog, true);
    Take();
    Seconds(0.4);
    EXPECT_THAT(Take(), ElementsAre("D.AfterLeave", "closed", "MainMenu.FocusLost", "D.BeforeEnter",
                                    "D.AfterEnter"));
    EXPECT_EQ(manager->GetCurrentDialog(), &dialog);
}

TEST_F(GuiManagerTest, OpeningAScreenPlaysItsSoundShowsItsBackgroundAndStartsItsMusic) {
    BuildScreens();
    engine::GameObject& backgrounds = scene.CreateObject("Backgrounds");
    backgrounds.AddComponent<ZUM::Managers::BackgroundManager>();
    engine::GameObject& byDefault = scene.CreateObject("Default", &backgrounds);
    engine::GameObject& night = scene.CreateObject("Night", &backgrounds);
    // The screen names its background by the object's name. Switching to Night must also hide
    // Default, and the volume 0.5 reaches the dependencies as 50.
    b->screenBackground = "Night";
    b->ambientSoundAudioClip = "Sounds/night";
    b->ambientVolume = 0.5f;
    // A screen that does not allow ambient music stops what is playing instead of letting the
    // previous screen's music run on.
    c->ambientAllowed = false;
    Load();
    manager->Open(menu, {});
    EXPECT_TRUE(byDefault.ActiveSelf());
    manager->Open(b, {});
    EXPECT_TRUE(night.ActiveSelf());
    EXPECT_FALSE(byDefault.ActiveSelf());
    manager->Open(c, {});
    EXPECT_THAT(deps->ambient, ElementsAre("play  -100", "play Sounds/night 50", "stop  -100"));
}

// The shared back button shows when back is possible on a screen that lists it; a screen that
// does not list it hides it, even where back is possible.
TEST_F(GuiManagerTest, TheSharedBackButtonShowsExactlyWhenBackIsPossibleWhereListed) {
    BuildScreens();
    auto& back = AddElement<RecordingElement>("ZumButton.Back", *root);
    struct WithBack : RecordingDependencies {
        Gui::GuiElement* back = nullptr;
        const Gui::GuiElement* unlisted = nullptr;
        Gui::GuiElement* GetReusable(std::string_view name) override {
            return name == "ZumButton.Back" ? back : nullptr;
        }
        bool ShowsReusable(const Gui::GuiElement& element, std::string_view name) override {
            return name == "ZumButton.Back" && &element != unlisted;
        }
    };
    // The pointers are set before Install, which takes ownership and leaves `withBack` empty.
    // Installing before Load() has the replacement in place when the manager is prepared.
    auto withBack = std::make_unique<WithBack>();
    withBack->back = &back;
    withBack->unlisted = c;
    Gui::GuiDependencies::Install(engine, std::move(withBack));
    Load();
    // The menu has nothing behind it, so the button is hidden. B has the menu behind it and lists
    // the button, so it shows.
    manager->Open(menu, {});
    EXPECT_FALSE(back.Object().ActiveSelf());
    manager->Open(b, {});
    EXPECT_TRUE(back.Object().ActiveSelf());
    manager->Open(c, {});
    // Makes sure the button is hidden because C does not list it, not because there is nowhere to
    // go back to.
    ASSERT_TRUE(manager->IsBackable());
    EXPECT_FALSE(back.Object().ActiveSelf()) << "c does not list it";
}

// --- Forced open and close, the privacy flow ---------------------------------------------------

class PrivacyFlowTest : public GuiManagerTest {
  protected:
    RecordingScreen* privacyScreen = nullptr;
    RecordingPopup* privacyPopup = nullptr;
    RecordingMsgBox* box = nullptr;

    // Calls Load() itself, so elements a test wants to add must be created before this.
    void BuildPrivacy() {
        BuildScreens();
        // The screen and the popup share a name, so their journal entries look the same and can be
        // told apart only by position. The false makes the screen non-stackable.
        privacyScreen = &AddScreen("PrivacyPolicy", false);
        privacyPopup = &AddPopup("PrivacyPolicy");
        privacyPopup->blurBackground = true;
        box = &AddGenericBox<RecordingMsgBox>();
        Load();
    }
};

// A forced opening skips the ordinary sequence: each element is current and Open when the call
// returns, and its AfterEnter is journaled twice. A hook that must act once per opening cannot
// rely on AfterEnter alone.
TEST_F(PrivacyFlowTest, ForceOpenedElementsAreCurrentAndOpenAndStayRecordedWhenForceClosed) {
    BuildPrivacy();
    Gui::Popup* popup = manager->OpenPrivacyPolicyScreen();
    EXPECT_EQ(popup, privacyPopup);
    EXPECT_EQ(manager->GetCurrent(), privacyScreen);
    EXPECT_EQ(manager->GetCurrentPopup(), privacyPopup);
    EXPECT_EQ(privacyPopup->State(), ElemState::Open);
    EXPECT_TRUE(privacyPopup->canvasGroup->Interactable());
    EXPECT_TRUE(manager->IsActiveBluringOverlay());
    EXPECT_THAT(Take(), ElementsAre("PrivacyPolicy.BeforeEnter", "PrivacyPolicy.AfterEnter",
                                    "PrivacyPolicy.AfterEnter", "PrivacyPolicy.BeforeEnter",
                                    "PrivacyPolicy.AfterEnter", "PrivacyPolicy.AfterEnter"));

    manager->ClosePrivacyPolicyScreen();
    EXPECT_FALSE(privacyPopup->Object().ActiveSelf());
    EXPECT_FALSE(privacyScreen->Object().ActiveSelf());
    // Forced closing hides the objects but leaves the manager's records and the popup's state as
    // they were. So State() == Open does not prove that an element is visible.
    EXPECT_EQ(manager->GetCurrent(), privacyScreen);
    EXPECT_EQ(manager->GetCurrentPopup(), privacyPopup);
    EXPECT_EQ(privacyPopup->State(), ElemState::Open);
    EXPECT_FALSE(manager->IsActiveBluringOverlay());
    Take();

    // The next screen request closes them again through the ordinary sequence.
    manager->Open(menu, Mark("menu"));
    // Popup and screen go through their leaving hooks although both are already hidden, and only
    // then does the menu enter.
    EXPECT_THAT(Take(), ElementsAre("PrivacyPolicy.BeforeLeave", "PrivacyPolicy.AfterLeave",
                                    "PrivacyPolicy.BeforeLeave", "PrivacyPolicy.AfterLeave",
                                    "MainMenu.BeforeEnter", "MainMenu.AfterEnter", "menu"));
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(privacyScreen->State(), ElemState::Closed);
    EXPECT_THAT(StackNames(), IsEmpty());  // the privacy screen is not stackable
}

TEST_F(PrivacyFlowTest, DeclineForceOpensTheMessageAndContinueForgetsItSoTheBoxOpensNormallyLater) {
    BuildPrivacy();
    manager->OpenPrivacyPolicyScreen();
    manager->OpenPrivacyPolicyDialog();
    EXPECT_EQ(manager->GetCurrentDialog(), box);
    EXPECT_EQ(box->State(), ElemState::Open);
    box->Next();  // the single "Continue" button
    // Unlike the forced closing of the privacy screen and popup, Continue clears the current
    // dialog and sets the box to Closed, so the later Open() starts from an ordinary closed
    // dialog.
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    EXPECT_EQ(box->State(), ElemState::Closed);
    EXPECT_FALSE(box->Object().ActiveSelf());
    EXPECT_EQ(manager->GetCurrentPopup(), privacyPopup);  // the privacy popup stays
    EXPECT_TRUE(manager->IsActiveBluringOverlay());       // it blurs what lies below

    // Accept: the popup and the screen are force-closed and the next action runs.
    manager->ClosePrivacyPolicyScreen();
    // This request also closes the privacy popup and screen, which are still recorded as current;
    // Take() discards those entries.
    manager->Open(menu, {});
    Take();
    // The generic box is an ordinary dialog again.
    manager->GetGenericDialog(false)->SetBody("Later").Open();
    EXPECT_EQ(manager->GetCurrentDialog(), box);
    EXPECT_EQ(box->State(), ElemState::Open);
    EXPECT_TRUE(box->canvasGroup->Interactable());
    EXPECT_THAT(Take(), ElementsAre("MainMenu.FocusLost", "GenericMsgBox.BeforeEnter",
                                    "GenericMsgBox.AfterEnter"));
}

// The root is switched off before Load(), so the manager exists but is not active, and Instance()
// must not return it. Callers therefore have to expect null.
TEST_F(GuiManagerTest, WithoutAnActiveGuiManagerInstanceLogsAnErrorAndGivesNone) {
    root->SetActive(false);
    Load();
    // Capturing starts after Load(), so the count covers only the single Instance() call: one
    // call, one error.
    engine::LogCapture log;
    EXPECT_EQ(Gui::GuiManager::Instance(), nullptr);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  "GuiManager: one active GuiManager must be present on an object of the scene"),
        1);
}

}  // namespace
