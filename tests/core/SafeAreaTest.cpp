// Safe-area anchors, SafeAreaUser's fit before its first frame, and refits
// when the device's safe area changes.
#include <gtest/gtest.h>

#include "core/SafeAreaHandler.h"
#include "core/SafeAreaUser.h"
#include "engine/ui/RectTransform.h"
#include "support/HookRecorder.h"

using Gui::SafeAreaHandler;

namespace {

class SafeAreaTest : public testing_support::EngineTest {
  protected:
    // Refers to the engine's own screen service, so a change made here is what SafeAreaHandler
    // works from.
    engine::Screen& screen = engine.Service<engine::Screen>();

    engine::RectTransform& AddRect(const char* name) {
        auto& rt = scene.CreateObject(name).AddComponent<engine::RectTransform>();
        // Gives the rectangle full-parent anchors, so one that is never fitted reads a maximum of
        // (1, 1), as the hand-over test relies on.
        rt.Stretch();
        return rt;
    }
};

TEST_F(SafeAreaTest, AnchorsAreTheSafeAreaAsFractionsOfTheScreen) {
    screen.Resize(1000, 2000);
    scene.Load();
    EXPECT_EQ(SafeAreaHandler::AnchorMin(), (engine::Vec2{0, 0})) << "the whole screen on desktop";
    EXPECT_EQ(SafeAreaHandler::AnchorMax(), (engine::Vec2{1, 1}));
    // The rectangle is x, y, width, height in pixels. The minimum is 50 / 1000 and 100 / 2000; the
    // maximum is (50 + 900) / 1000 = 0.95 and (100 + 1700) / 2000 = 0.9.
    SafeAreaHandler::Apply({50, 100, 900, 1700});  // a notch at the top, a bar at the bottom
    EXPECT_EQ(SafeAreaHandler::AnchorMin(), (engine::Vec2{0.05f, 0.05f}));
    EXPECT_EQ(SafeAreaHandler::AnchorMax(), (engine::Vec2{0.95f, 0.9f}));
}

TEST_F(SafeAreaTest, UserRegistersAndTakesTheAnchorsBeforeItsFirstFrame) {
    screen.Resize(1000, 2000);
    // Assigned after Resize, which sets the safe area back to the whole screen.
    screen.safeArea = {0, 100, 1000, 1800};
    auto& rect = AddRect("panel");
    rect.Object().AddComponent<ZUM::Managers::SafeAreaUser>();
    scene.Load();
    EXPECT_FALSE(SafeAreaHandler::IsRegistered(rect)) << "not before its first frame";
    Frames(1);
    EXPECT_TRUE(SafeAreaHandler::IsRegistered(rect));
    EXPECT_EQ(rect.AnchorMin(), (engine::Vec2{0, 0.05f}));
    EXPECT_EQ(rect.AnchorMax(), (engine::Vec2{1, 0.95f}));
    EXPECT_EQ(rect.WorldRect(), (engine::PixelRect{0, 100, 1000, 1800}));
}

TEST_F(SafeAreaTest, RefreshRefitsRegisteredRectanglesOnlyWhenTheSafeAreaChanged) {
    screen.Resize(1000, 2000);
    auto& rect = AddRect("panel");
    rect.Object().AddComponent<ZUM::Managers::SafeAreaUser>();
    scene.Load();
    Frames(1);
    int prepared = 0;
    // Installed after the first frame, so the count covers only the refits that follow.
    SafeAreaHandler::SetCanvasScalerPreparer([&] { ++prepared; });

    SafeAreaHandler::Refresh();
    EXPECT_EQ(prepared, 0) << "nothing changed";
    screen.safeArea = {0, 0, 1000, 1900};
    // Makes the starting maximum explicit, so the 0.95 below, 1900 / 2000, can come only from
    // Refresh.
    rect.SetAnchorMax({1, 1});
    SafeAreaHandler::Refresh();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(rect.AnchorMax(), (engine::Vec2{1, 0.95f}));
    // Resizing alone counts as a safe-area change, and the area then covers the whole new screen,
    // hence (1, 1).
    screen.Resize(2000, 1000);  // turned to landscape
    SafeAreaHandler::Refresh();
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(rect.AnchorMax(), (engine::Vec2{1, 1}));
}

TEST_F(SafeAreaTest, ScreenHandOverReleasesThePreviousScreen) {
    screen.Resize(1000, 2000);
    screen.safeArea = {0, 0, 1000, 1800};
    auto& first = AddRect("first");
    auto& second = AddRect("second");
    scene.Load();
    SafeAreaHandler::HandOverScreen(&first, true);
    EXPECT_TRUE(SafeAreaHandler::IsRegistered(first));
    EXPECT_EQ(first.AnchorMax(), (engine::Vec2{1, 0.9f}));
    // One call does both halves: it unregisters the first rectangle and, with the flag false,
    // leaves the second at its stretched anchors.
    SafeAreaHandler::HandOverScreen(&second, false);
    EXPECT_FALSE(SafeAreaHandler::IsRegistered(first));
    EXPECT_FALSE(SafeAreaHandler::IsRegistered(second))
        << "a screen without useSafeArea is not fitted";
    EXPECT_EQ(second.AnchorMax(), (engine::Vec2{1, 1}));
}

}  // namespace
