// The generic message box: clearing for reuse, the two layouts, chained
// setters, its buttons; and the screen types built on the element base
// (progress screen, privacy screen and popups, licence dialog).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "GuiTestScene.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/resources/Resources.h"
#include "gui/EulaDialog.h"
#include "gui/PrivacyPolicyScreen.h"
#include "gui/SingleProgressBarScreen.h"
#include "gui/VantlePrivacyPolicyPopup.h"
#include "support/TempFolder.h"

namespace {

using namespace guitest;
using ::testing::ElementsAre;

// Opens message boxes, a progress screen, the privacy popups and the licence dialog through the
// GUI manager, and checks which children are active, what the texts say and when callbacks run.
// Elements are added first, then the scene is loaded, then a screen is opened, because a dialog is
// refused while no screen is current. The message box tests call Build for this, except those that
// need a different setup. The privacy tests share a temporary data folder, where the presence of
// one save file decides whether the policy counts as accepted.
class GenericMsgBoxTest : public GuiFixture {
  protected:
    Gui::GenericMsgBox* box = nullptr;
    RecordingScreen* screen = nullptr;

    // The elements and the translator are in place before Load, and the screen is opened last so
    // that a box has something to open over. Keys other than the two labels come back unchanged,
    // which lets a test recognise its own text.
    void Build() {
        screen = &AddScreen("Main");
        box = &AddGenericBox();
        deps->translate = [](std::string_view key) {
            if (key == "{Ok}") return std::string("OK");
            if (key == "{Cancel}") return std::string("Cancel");
            return std::string(key);
        };
        Load();
        manager->Open(screen, {});
    }
    // Asks for activity in the hierarchy, so a button inside a hidden layout counts as inactive
    // even if its own flag is on. A name that is not found also gives false.
    bool Active(const std::string& objectName) {
        engine::GameObject* found = box->Object().FindDescendant(objectName);
        return found && found->ActiveInHierarchy();
    }
};

TEST_F(GenericMsgBoxTest, ABodyOnlyBoxShowsTheNormalLayoutWithItsNextButtonsAndNoCancel) {
    Build();
    // The argument decides whether the box has a cancel button: false here hides it, true in the
    // next test shows it.
    Gui::GenericMsgBox* taken = manager->GetGenericDialog(false);
    ASSERT_EQ(taken, box);
    taken->SetBody("{X}").Open();
    EXPECT_EQ(manager->GetCurrentDialog(), box);
    EXPECT_TRUE(Active("RectTransform.Normal"));
    EXPECT_FALSE(Active("RectTransform.WithImage"));
    EXPECT_TRUE(Active("ZumButton.NormalNext"));
    EXPECT_FALSE(Active("ZumButton.NormalCancel"));
    // The image layout is hidden as a whole, so Active would be false whatever the button's state.
    // Its own flag shows that the cancel button was switched off in this layout too.
    EXPECT_FALSE(box->Object().FindDescendant("ZumButton.WithImageCancel")->ActiveSelf());
    EXPECT_EQ(TextOf(*box, "NormalBody"), "{X}");
    // The body goes to both layouts, so its text is right whichever one ends up being shown.
    EXPECT_EQ(TextOf(*box, "WithImageBody"), "{X}");
    EXPECT_EQ(box->appearanceAnimsObject.Get(), box->Object().FindChild("RectTransform.Normal"));
}

TEST_F(GenericMsgBoxTest, AnIconChoosesTheImageLayoutWhileTheAnimationsKeepTheNormalOne) {
    Build();
    auto sprite = engine::Sprite::Placeholder("icon");
    // No layout is named here: setting the icon is what moves the box from the normal layout to
    // the one with the image.
    manager->GetGenericDialog(true)->SetIcon(sprite).SetBody("Body").Open();
    EXPECT_EQ(box->dialogTypePrefix, "WithImage");
    EXPECT_TRUE(Active("RectTransform.WithImage"));
    EXPECT_FALSE(Active("RectTransform.Normal"));
    EXPECT_TRUE(Active("ZumButton.WithImageCancel"));
    EXPECT_EQ(box->GetElemByName<engine::UiImage>("WithImage")->GetSprite(), sprite);
    // The animated object does not follow the layout switch; it is still the normal layout, though
    // that one is hidden now.
    EXPECT_EQ(box->appearanceAnimsObject.Get(), box->Object().FindChild("RectTransform.Normal"));
    // Cleared again, it is back to the normal layout.
    manager->CloseDialog({});
    manager->GetGenericDialog(false);
    EXPECT_EQ(box->dialogTypePrefix, "Normal");
}

TEST_F(GenericMsgBoxTest, ClearingSetsTheDefaultLabelsOnTheOtherLayoutAndEmptiesTheChosenOne) {
    Build();
    // Asking for the box is enough to clear it, so the labels are read without opening it. After
    // clearing, the normal layout is the chosen one and its labels are empty, while the image
    // layout gets the translated defaults.
    manager->GetGenericDialog(true);
    EXPECT_EQ(TextOf(*box, "NormalNext"), "");
    EXPECT_EQ(TextOf(*box, "NormalCancel"), "");
    EXPECT_EQ(TextOf(*box, "WithImageNext"), "OK");
    EXPECT_EQ(TextOf(*box, "WithImageCancel"), "Cancel");
}

TEST_F(GenericMsgBoxTest, ConfirmToCloseClosesTheBoxAndThenRunsTheAction) {
    Build();
    std::vector<std::string> seen;
    manager->GetGenericDialog(false)
        ->SetBody("Saved")
        .ConfirmToClose(
            [&] { seen.push_back(box->Object().ActiveSelf() ? "box open" : "box closed"); }, "Fine")
        .Open();
    EXPECT_EQ(TextOf(*box, "NormalNext"), "Fine");
    box->Next();
    EXPECT_THAT(seen, ElementsAre("box closed"));
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    // While a dialog is open the screen below should not take input; closing the box has to give
    // it back.
    EXPECT_TRUE(screen->canvasGroup->Interactable());
}

TEST_F(GenericMsgBoxTest, TheCancelButtonRunsTheCancelActionOnceTheBoxHasClosed) {
    Build();
    int cancelled = 0;
    manager->GetGenericDialog(true)->SetBody("Sure?").SetCancel([&] { ++cancelled; }, "No").Open();
    EXPECT_EQ(TextOf(*box, "NormalCancel"), "No");
    box->Cancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(box->State(), Gui::ElemState::Closed);
    // The second opening sets no cancel action. If clearing left the first one in place, the
    // counter would reach 2 on the next Cancel.
    manager->GetGenericDialog(true)->SetBody("Again").Open();
    box->Cancel();
    EXPECT_EQ(cancelled, 1);  // the action did not survive into the next opening
}

TEST_F(GenericMsgBoxTest, TheBoxFoundUnderTheDialogNameMustBeAGenericMsgBox) {
    AddScreen("Main");
    // The name matches but the component type does not, so the lookup must end in a null pointer
    // and a log message instead of a box of the wrong type.
    AddDialog("GenericMsgBox");  // a plain dialog under the box's name
    Load();
    engine::LogCapture log;
    EXPECT_EQ(manager->GetGenericDialog(false), nullptr);
    EXPECT_TRUE(
        log.Contains("GuiManager: the dialog Dialog.GenericMsgBox must be a GenericMsgBox"));
}

TEST_F(GenericMsgBoxTest, ADialogOpensOnlyOverACurrentScreen) {
    // No screen is added in this test, so the manager has no current one and the request is turned
    // down with a log message.
    auto& dialog = AddDialog("D");
    Load();
    engine::LogCapture log;
    dialog.Open();
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    EXPECT_TRUE(log.Contains("Dialog Dialog.D was not opened"));
}

// --- Progress screen -------------------------------------------------------------------------

using ProgressScreenTest = GuiFixture;

TEST_F(ProgressScreenTest, TheProgressScreenResetsItsBarAndShowsItsLoadingAndLoadedTexts) {
    auto& progress = AddElement<Gui::SingleProgressBarScreen>("SingleScreen.Loading", *screens);
    auto& bar = Rect("Slider.Bar", progress.Object()).AddComponent<engine::Slider>();
    auto& text = Rect("UiText.Progress", progress.Object()).AddComponent<engine::UiText>();
    progress.progressBar = engine::Ref<engine::Slider>(bar);
    progress.progressText = engine::Ref<engine::Component>(text);
    progress.loadingText = "{Loading}";
    progress.loadedText = "{Loaded}";
    auto& next = AddScreen("Next");
    deps->translate = [](std::string_view key) {
        return key == "{Loading}" ? "Loading..." : "Done";
    };
    Load();
    // The bar starts at 7 of 10 so that the reset shows: opening must bring both the value back to
    // 0 and the maximum to 1, which makes progress a fraction.
    bar.SetRange(0, 10);
    bar.SetValue(7);
    manager->Open(&progress, {});
    EXPECT_FLOAT_EQ(bar.Value(), 0);
    EXPECT_FLOAT_EQ(bar.MaxValue(), 1);
    EXPECT_EQ(text.GetText(), "Loading...");
    progress.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    // Opening another screen makes the progress screen leave, and leaving is what switches its
    // text from loading to loaded.
    manager->Open(&next, {});
    EXPECT_EQ(text.GetText(), "Done");
}

// --- Privacy -----------------------------------------------------------------------------------

class PrivacyTypesTest : public GuiFixture {
  protected:
    // A member is constructed before the constructor's body runs, so the folder's path is ready
    // when the data directory is set there.
    testsupport::TempFolder data;
    PrivacyTypesTest() {
        engine.Service<engine::AppFolders>().SetDataDir(data.Path());
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
    }
    // What the file contains is irrelevant to the check, its existence is enough. The temporary
    // stream closes at the end of the statement, so the file is on disk when this returns.
    void Accept() { std::ofstream(data / "GAMESAVE.json") << "saved"; }

    // Builds the popup under the name the manager opens together with the privacy screen. The
    // children carry the names that the popup types and the tests look up, and both popup types
    // get the full set of buttons. Call it before Load.
    template <class T>
    T& AddPrivacyPopup() {
        T& popup = AddElement<T>("Popup.PrivacyPolicy", *popups);
        engine::GameObject& object = popup.Object();
        Rect("RectTransform.Bottom", object);
        Rect("UiText.PrivacyPolicyContent", object).AddComponent<engine::UiText>();
        for (const char* name : {"ZumButton.Cancel", "ZumButton.Accept", "ZumButton.Close"})
            Rect(name, object).AddComponent<Gui::NamedButton>();
        return popup;
    }
    // Reads the child's own flag, so the answer does not depend on whether the popup around it is
    // shown. The name must belong to a child that was built.
    bool Active(Gui::GuiElement& e, const char* name) {
        return e.Object().FindDescendant(name)->ActiveSelf();
    }
};

TEST_F(PrivacyTypesTest, ThePolicyIsAcceptedExactlyWhenTheSaveFileExists) {
    Load();
    EXPECT_FALSE(Gui::PrivacyPolicyScreen::PrivacyPolicyAccepted());
    Accept();
    // The second answer differs from the first within one run, so the check looks at the folder
    // anew and does not remember its result.
    EXPECT_TRUE(Gui::PrivacyPolicyScreen::PrivacyPolicyAccepted());
}

TEST_F(PrivacyTypesTest, ThePopupShowsThePolicyTextAndTheAcceptBarOnlyBeforeAcceptance) {
    AddScreen("PrivacyPolicy", false);
    auto& popup = AddPrivacyPopup<Gui::PrivacyPolicyPopup>();
    Load();
    manager->OpenPrivacyPolicyScreen();
    const std::string shown = TextOf(popup, "PrivacyPolicyContent");
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means that the text begins with this heading.
    EXPECT_EQ(shown.rfind("\nVANTLE PRIVACY POLICY\n", 0), 0u);
    EXPECT_NE(shown.find("GAMESAVE.json"), std::string::npos);
    EXPECT_EQ(shown.substr(shown.size() - 2), "\n\n");  // every line ends, plus one more
    EXPECT_EQ(shown.find('\r'), std::string::npos);
    EXPECT_TRUE(Active(popup, "RectTransform.Bottom"));
    Accept();
    // Acceptance does not reach an open popup by itself; the view has to be updated before the
    // accept bar goes away.
    popup.UpdateView();
    EXPECT_FALSE(Active(popup, "RectTransform.Bottom"));
}

TEST_F(PrivacyTypesTest, AcceptClosesThePopupAndTheScreenAndRunsTheNextAction) {
    auto& screen = AddScreen("PrivacyPolicy", false);
    auto& popup = AddPrivacyPopup<Gui::PrivacyPolicyPopup>();
    Load();
    manager->OpenPrivacyPolicyScreen();
    bool started = false;
    // The action is handed over while the popup is already open, and accepting runs it in addition
    // to closing both the popup and its screen.
    popup.SetNextAction([&] { started = true; });
    popup.AcceptPrivacyPolicy();
    EXPECT_TRUE(started);
    EXPECT_FALSE(popup.Object().ActiveSelf());
    EXPECT_FALSE(screen.Object().ActiveSelf());
}

TEST_F(PrivacyTypesTest, TheGamesPopupShowsCancelAndAcceptBeforeAcceptanceAndCloseAfter) {
    AddScreen("PrivacyPolicy", false);
    auto& popup = AddPrivacyPopup<Gui::VantlePrivacyPolicyPopup>();
    Load();
    manager->OpenPrivacyPolicyScreen();
    EXPECT_TRUE(Active(popup, "ZumButton.Cancel"));
    EXPECT_TRUE(Active(popup, "ZumButton.Accept"));
    EXPECT_FALSE(Active(popup, "ZumButton.Close"));
    manager->ClosePrivacyPolicyScreen();
    Accept();
    // The popup was closed before the save file was written, so this opening has to look at
    // acceptance again and swap the button pair for the single close button.
    manager->ForceOpenGuiElement(&popup);
    EXPECT_FALSE(Active(popup, "ZumButton.Cancel"));
    EXPECT_FALSE(Active(popup, "ZumButton.Accept"));
    EXPECT_TRUE(Active(popup, "ZumButton.Close"));
    EXPECT_NE(TextOf(popup, "PrivacyPolicyContent").find("random device identifier"),
              std::string::npos);
}

TEST_F(PrivacyTypesTest, AMissingTextResourceIsReportedAndTheElementStillOpens) {
    // The fixture pointed the resources at the real assets; moving the root to the temporary
    // folder makes the licence text impossible to find.
    engine.Service<engine::Resources>().SetRoot(data.Path());  // no texts here
    auto& screen = AddScreen("Main");
    auto& eula = AddElement<Gui::EulaDialog>("Dialog.Eula", *dialogs);
    Rect("UiText.EulaContent", eula.Object()).AddComponent<engine::UiText>();
    Load();
    manager->Open(&screen, {});
    engine::LogCapture log;
    manager->OpenDialog(&eula, true);
    EXPECT_EQ(eula.State(), Gui::ElemState::Open);
    // The error is raised inside the element's enter hook and ends up in the reporting list with
    // the element and hook named. It does not reach the caller, which is why the dialog is still
    // open.
    ASSERT_EQ(deps->exceptions.size(), 1u);
    EXPECT_EQ(deps->exceptions[0], "Dialog.Eula BeforeEnter: Text/Eula - not found in Resources");
}

TEST_F(PrivacyTypesTest, TheLicenceDialogShowsTheLicenceText) {
    auto& screen = AddScreen("Main");
    auto& eula = AddElement<Gui::EulaDialog>("Dialog.Eula", *dialogs);
    Rect("UiText.EulaContent", eula.Object()).AddComponent<engine::UiText>();
    Load();
    manager->Open(&screen, {});
    manager->OpenDialog(&eula, true);
    EXPECT_EQ(TextOf(eula, "EulaContent").rfind("\nVANTLE END-USER LICENCE AGREEMENT\n", 0), 0u);
}

}  // namespace
