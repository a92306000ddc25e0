// The GUI manager's second half: device class and canvas scalers, the layers,
// the blur overlay's decisions and the containers' layering, the click blocker
// in game time, the waiting overlay, remote pictures and pending dialogs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuiTestScene.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using namespace guitest;
using ::testing::ElementsAre;

// Builds a small GUI scene, asks the manager to open or close things, and checks the state left
// behind: blur object, layer of each container, scaler values, click blocker. Tests add and
// configure their elements first, then load the scene, then issue requests, and use Seconds or
// Frames to let animations and timers run. The blur tests read two results together, whether the
// overlay is on and which layer holds the popups and dialogs. The device cases use the bare
// fixture with a resized screen, and the builder test needs no scene.
class GuiOverlaysTest : public GuiFixture {
  protected:
    // Null until OpenScreen runs; tests that call Load directly have no screen here.
    RecordingScreen* screen = nullptr;
    // Loads the scene as well, so tests add their popups, dialogs and overlay parts before calling
    // it.
    void OpenScreen() {
        screen = &AddScreen("Main");
        Load();
        manager->Open(screen, {});
    }
    // True only when the overlay object is active and the manager also reports blurring, so an
    // expected true checks both.
    bool Blur() const { return blur->ActiveSelf() && manager->IsActiveBluringOverlay(); }
    // Names come in sibling order, so comparing the whole list checks the position of a container
    // as well as its parent.
    std::vector<std::string> Children(engine::GameObject* layer) const {
        std::vector<std::string> names;
        for (engine::GameObject* child : layer->Children()) names.push_back(child->Name());
        return names;
    }
};

// One screen size with the device class and the width-or-height match expected for it under the
// default settings.
struct DeviceCase {
    int width, height;
    bool tablet;
    float factor;
};

class DeviceClass : public GuiFixture, public ::testing::WithParamInterface<DeviceCase> {};

// The explicit PrepareCanvasScalers call applies the factor to a scaler that was added before
// loading, so the row checks the classification and its effect together.
TEST_P(DeviceClass, TheLongSideOverTheShortSideBelowTheThresholdIsATabletAndSetsTheMatch) {
    const DeviceCase c = GetParam();
    engine.Service<engine::Screen>().Resize(c.width, c.height);
    auto& scaler = root->AddComponent<engine::CanvasScaler>();
    Load();
    EXPECT_EQ(Gui::GuiManager::IsTabletResolution(), c.tablet);
    manager->PrepareCanvasScalers();
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), c.factor);
}

// The ratios are 1.78, 1.33, 1.444, 1 and 1.78. The last row is the first one turned to portrait:
// 1920 is still divided by 1080, so orientation does not change the class.
INSTANTIATE_TEST_SUITE_P(GuiManager, DeviceClass,
                         ::testing::Values(DeviceCase{1920, 1080, false, 1.0f},
                                           DeviceCase{2048, 1536, true, 0.2f},
                                           DeviceCase{1444, 1000, false, 1.0f},  // strictly below
                                           DeviceCase{1000, 1000, true, 0.2f},
                                           DeviceCase{1080, 1920, false, 1.0f}));

TEST_F(GuiOverlaysTest, InstalledFactorsAndReferenceResolutionReachEveryActiveScalerAndTheLog) {
    auto& top = root->AddComponent<engine::CanvasScaler>();
    auto& inactive = Rect("Hidden", *root).AddComponent<engine::CanvasScaler>();
    // Deactivated before loading, so no preparation in this test finds it active and it keeps 1080
    // x 1920.
    inactive.Object().SetActive(false);
    Load();
    // Installed after loading and still effective, because the functions are consulted when
    // PrepareCanvasScalers runs. The phone factor is the one used, as 1920 / 1080 is about 1.78.
    manager->phoneCanvasScalerFactorFunc = [] { return 0.0f; };
    // The accessor gives access to the stored function itself, so assigning to the call's result
    // replaces it without needing the manager instance.
    Gui::GuiManager::CanvasScaleReferenceResolution() = [] { return engine::Vec2{720, 1280}; };
    engine::LogCapture log;
    manager->PrepareCanvasScalers(false);
    EXPECT_FLOAT_EQ(top.MatchWidthOrHeight(), 0.0f);
    EXPECT_EQ(top.ReferenceResolution(), (engine::Vec2{720, 1280}));
    EXPECT_EQ(inactive.ReferenceResolution(), (engine::Vec2{1080, 1920}));  // active objects only
    EXPECT_TRUE(
        log.Contains("GuiManager.PrepareCanvasScalers. ScaleFactor set to 0 ReferenceResolution "
                     "(720.0, 1280.0)"));
    Gui::GuiManager::TabletDetectRatioFunc() = [] { return 2.0f; };
    EXPECT_TRUE(Gui::GuiManager::IsTabletResolution());  // 1920 / 1080 is below 2
}

TEST_F(GuiOverlaysTest, PositionsConvertBetweenTheLayersThroughTheMarkers) {
    Load();
    // Offsetting the whole second layer makes an unconverted position fail: 300 + 100 gives 400
    // and 400 + 50 gives 450, while z passes through as 7.
    secondLayer->GetComponent<engine::RectTransform>()->SetAnchoredPosition({100, 50});
    const engine::Vec3 onSecond = manager->FirstLayerPosToSecond({300, 400, 7});
    EXPECT_FLOAT_EQ(onSecond.x, 400);
    EXPECT_FLOAT_EQ(onSecond.y, 450);
    EXPECT_FLOAT_EQ(onSecond.z, 7);
    const engine::Vec3 back = manager->SecondLayerPosToFirst(onSecond);
    EXPECT_FLOAT_EQ(back.x, 300);
    EXPECT_FLOAT_EQ(back.y, 400);
}

// --- Blur overlay ----------------------------------------------------------------------------

TEST_F(GuiOverlaysTest, APopupWithoutBlurOpenedWhileNoDialogIsCurrentLeavesTheBlurOff) {
    auto& plain = AddPopup("Plain");
    auto& blurring = AddPopup("Blurring");
    blurring.blurBackground = true;
    OpenScreen();
    manager->OpenPopup(&plain);
    EXPECT_FALSE(Blur());
    // The plain popup is still current here, so the blur follows the popup being opened and not
    // the one it replaces.
    manager->OpenPopup(&blurring);
    EXPECT_TRUE(Blur());
    manager->ClosePopup({});
    EXPECT_FALSE(Blur());
}

TEST_F(GuiOverlaysTest, TheBlurComesOnBeforeTheEnteringAnimationAndGoesOffAfterTheLeavingOne) {
    auto& popup = AddPopup("P");
    popup.blurBackground = true;
    Animate(popup, 0.3f, 0.3f);
    OpenScreen();
    manager->OpenPopup(&popup);
    // Checked before any time has passed, when the 0.3 s entering animation has only been
    // requested.
    EXPECT_TRUE(Blur());
    Seconds(0.4);
    manager->ClosePopup({});
    // 0.2 s into a 0.3 s leaving animation the popup is still on its way out and needs the blur
    // behind it; the next 0.2 s pass the end.
    Seconds(0.2);
    EXPECT_TRUE(Blur());
    Seconds(0.2);
    EXPECT_FALSE(Blur());
}

TEST_F(GuiOverlaysTest, ADialogOverANonBlurringPopupBlursItAndClosingTheDialogClearsTheBlur) {
    auto& popup = AddPopup("P");
    auto& dialog = AddDialog("D");
    OpenScreen();
    manager->OpenPopup(&popup);
    manager->OpenDialog(&dialog, true);
    EXPECT_TRUE(Blur());
    EXPECT_EQ(popups->Parent(), firstLayer);  // the popup goes under the blur
    manager->CloseDialog({});
    EXPECT_FALSE(Blur());
    // The full order matters: Popups must return to its place between Blur and Dialogs, not merely
    // to the second layer.
    EXPECT_THAT(Children(secondLayer), ElementsAre("Blur", "Popups", "Dialogs", "WaitingOverlay",
                                                   "secondLayerDummyObject"));
}

TEST_F(GuiOverlaysTest, ADialogOverABlurringPopupLeavesThePopupSharpUnlessTheDialogBlursPopups) {
    auto& popup = AddPopup("P");
    popup.blurBackground = true;
    auto& sharp = AddDialog("Sharp");
    auto& blurs = AddDialog("Blurs");
    blurs.blursPopup = true;
    OpenScreen();
    manager->OpenPopup(&popup);
    manager->OpenDialog(&sharp, true);
    EXPECT_EQ(popups->Parent(), secondLayer);
    manager->CloseDialog({});
    EXPECT_TRUE(Blur());  // the popup still blurs the screen
    // The same popup is still open, so the blursPopup flag is what separates this half from the
    // one with the sharp dialog.
    manager->OpenDialog(&blurs, true);
    EXPECT_EQ(popups->Parent(), firstLayer);
}

TEST_F(GuiOverlaysTest, ClosingADialogWhileTheWaitingOverlayBlursKeepsTheBlurOn) {
    auto& dialog = AddDialog("D");
    OpenScreen();
    manager->OpenDialog(&dialog, true);
    manager->OpenWaitingOverlay(true);
    EXPECT_EQ(dialogs->Parent(), firstLayer);  // everything but the overlay goes under the blur
    EXPECT_EQ(popups->Parent(), firstLayer);
    // Closing the last dialog would normally clear the blur, as with the non-blurring popup above,
    // but here the overlay still needs it.
    manager->CloseDialog({});
    EXPECT_TRUE(Blur());
    manager->CloseWaitingOverlay();
    EXPECT_FALSE(Blur());
    // With the overlay closed nothing asks for blur, and both containers moved to the first layer
    // are back in their original order.
    EXPECT_THAT(Children(secondLayer), ElementsAre("Blur", "Popups", "Dialogs", "WaitingOverlay",
                                                   "secondLayerDummyObject"));
}

TEST_F(GuiOverlaysTest, AWaitingOverlayWithoutBlurKeepsTheBlurOnlyForAVisibleDialog) {
    auto& dialog = AddDialog("D");
    OpenScreen();
    manager->OpenWaitingOverlay(false);
    EXPECT_FALSE(Blur());
    EXPECT_TRUE(manager->IsWaitingOverlayOpen());
    manager->OpenDialog(&dialog, true);
    // Asking again without blur must not switch off the blur the dialog has turned on in the
    // meantime.
    manager->OpenWaitingOverlay(false);
    EXPECT_TRUE(Blur());
}

TEST_F(GuiOverlaysTest, TheWaitingOverlayIsNeverCurrentAndTheBackActionNeverClosesIt) {
    OpenScreen();
    manager->OpenWaitingOverlay();
    EXPECT_TRUE(manager->IsWaitingOverlayOpen());
    EXPECT_TRUE(Blur());  // the default blur flag is on
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    // The overlay leaves the current screen untouched, so code that asks for the current element
    // does not notice it.
    EXPECT_EQ(manager->GetCurrent(), screen);
    manager->Back();
    EXPECT_TRUE(manager->IsWaitingOverlayOpen());
    manager->CloseWaitingOverlay();
    EXPECT_FALSE(manager->IsWaitingOverlayOpen());
    EXPECT_FALSE(overlay->Object().ActiveSelf());
}

TEST_F(GuiOverlaysTest, TheSpinnerTurnsClockwiseFasterEachFrameAndStartsAgainAfterTen) {
    auto& spinner = Rect("Spinner", overlay->Object()).AddComponent<engine::UiImage>();
    // Assigned before the overlay is opened, since the overlay turns whatever image this reference
    // holds.
    overlay->waitingCircle = engine::Ref<engine::UiImage>(spinner);
    OpenScreen();
    manager->OpenWaitingOverlay();
    Frames(1);
    // The first frame turns by the starting step of 5 degrees, negative being clockwise, and
    // leaves a step of 5.05 for the next frame. Growing by 0.05 each time, 101 frames would reach
    // 10.05 without the fallback.
    EXPECT_FLOAT_EQ(spinner.Object().LocalRotation(), -5.0f);
    EXPECT_NEAR(overlay->angle, 5.05f, 1e-4);
    Frames(100);
    EXPECT_LT(overlay->angle, 6.0f);  // passed 10 and fell back to 5
    manager->CloseWaitingOverlay();
    // Closing must also stop the turning; five more frames leave the rotation where it was.
    const float still = spinner.Object().LocalRotation();
    Frames(5);
    EXPECT_FLOAT_EQ(spinner.Object().LocalRotation(), still);
    manager->OpenWaitingOverlay();
    EXPECT_FLOAT_EQ(spinner.Object().LocalRotation(), 0.0f);  // reset on entering
}

TEST_F(GuiOverlaysTest, ACustomBlurToggleReplacesSwitchingTheOverlayObject) {
    auto& dialog = AddDialog("D");
    OpenScreen();
    std::vector<bool> switched;
    // Installed after the screen has opened, so the list holds just the switches caused by the
    // dialog.
    manager->customToggleBluringOverlayAction = [&](bool on) { switched.push_back(on); };
    manager->OpenDialog(&dialog, true);
    manager->CloseDialog({});
    EXPECT_THAT(switched, ElementsAre(true, false));
    // The custom action stands in for the object switch, which is why the object stays inactive
    // throughout.
    EXPECT_FALSE(blur->ActiveSelf());
}

// --- Click blocker ---------------------------------------------------------------------------

TEST_F(GuiOverlaysTest, TheClickBlockerReleasesOneSecondOfGameTimeAfterTheLastRequest) {
    OpenScreen();
    manager->ActivateGuiClickBlocker(true);
    Seconds(0.6);
    // A repeated request restarts the second: at the first check 0.9 s have passed since this one,
    // and 1.1 s at the next.
    manager->ActivateGuiClickBlocker(true);
    Seconds(0.9);
    EXPECT_TRUE(clickBlocker->ActiveSelf());  // 1.5 s after the first request
    Seconds(0.2);
    EXPECT_FALSE(clickBlocker->ActiveSelf());
}

TEST_F(GuiOverlaysTest, TheClickBlockerStaysOnWhileGameTimeIsStopped) {
    OpenScreen();
    // With game time stopped, the three seconds below do not count towards the release.
    engine.Settings().timeScale = 0;
    manager->ActivateGuiClickBlocker(true);
    Seconds(3);
    EXPECT_TRUE(clickBlocker->ActiveSelf());
    engine.Settings().timeScale = 1;
    // The whole second is still to run once time moves again, hence 1.1 s and not a release on the
    // first frame.
    Seconds(1.1);
    EXPECT_FALSE(clickBlocker->ActiveSelf());
    manager->ActivateGuiClickBlocker(true);
    manager->ActivateGuiClickBlocker(false);  // turned off: no release is pending
    EXPECT_FALSE(clickBlocker->ActiveSelf());
}

// --- Remote pictures and pending dialogs -----------------------------------------------------

TEST(PendingDialogsBuilder, DisplayRunsTheFirstTrueEntryAndKeepsTheRestForLater) {
    std::vector<std::string> shown;
    Gui::GuiManager::PendingDialogsBuilder builder;
    // The entry with a false condition never runs and is not kept either, as the count of 0 at the
    // end shows.
    builder.Then(false, [&] { shown.push_back("a"); })
        .Then(true, [&] { shown.push_back("b"); })
        .Then(true, [&] { shown.push_back("c"); });
    builder.Display();
    EXPECT_THAT(shown, ElementsAre("b"));
    builder.Display();
    EXPECT_THAT(shown, ElementsAre("b", "c"));
    builder.Display();  // empty: nothing
    EXPECT_EQ(builder.Count(), 0u);
    builder.Then(true, {}).Display();  // an entry without an action is a no-op
}

}  // namespace
