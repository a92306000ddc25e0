/*
 * Checks two fill bars that show a value from 0 to 1 by moving one edge of a stretched rectangle.
 * StatusSlider glides from its last fill over game time, while StatusSliderLite sets the edge
 * within the call. With both offsets at 0 the bar fills its frame, and a fill of v pulls the edge
 * in by (1 - v) times the width: the right edge to a negative offset, or the left edge to a
 * positive one when flipedAxis is set.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "gui/widgets/StatusSlider.h"
#include "gui/widgets/StatusSliderLite.h"
#include "support/HookRecorder.h"

namespace {

// A bar stretched over a 200-pixel-wide frame.
class StatusSliderTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& frame = scene.CreateObject("Frame");
    engine::GameObject& bar = scene.CreateObject("Bar", &frame);
    engine::RectTransform& barRect = bar.AddComponent<engine::RectTransform>();

    StatusSliderTest() {
        frame.AddComponent<engine::RectTransform>().SetSizeDelta({200, 40});
        barRect.Stretch();
    }
    float Left() const { return barRect.OffsetMin().x; }
    float Right() const { return barRect.OffsetMax().x; }
};

TEST_F(StatusSliderTest, AResizeGlidesFromTheLastFillToTheNewOne) {
    auto& slider = bar.AddComponent<Gui::StatusSlider>();
    scene.Load();
    Frames(1);
    EXPECT_EQ(slider.maxWidth, 200);
    EXPECT_EQ(Right(), 0) << "reset to full before the first frame";
    slider.SliderResize(0.25f);
    Frames(30);
    EXPECT_NEAR(Right(), -75, 4) << "half way after half the time";
    // This makes 62 frames, two more than the default glide of 1 s takes.
    Frames(32);
    EXPECT_EQ(Right(), -150);
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(barRect.WorldRect().width, 50);
}

TEST_F(StatusSliderTest, AFlippedBarFillsFromTheRight) {
    auto& slider = bar.AddComponent<Gui::StatusSlider>();
    slider.flipedAxis = true;
    slider.sliderUpdateTime = 0.5f;
    scene.Load();
    Frames(1);
    slider.SliderResize(0.25f);
    // The glide of 0.5 s is over after 30 frames, with the left edge at 200 * 0.75 = 150.
    Frames(40);
    EXPECT_EQ(Left(), 150);
    EXPECT_EQ(Right(), 0);
}

TEST_F(StatusSliderTest, ResetEmptiesWithResetToZeroAndStopsAChange) {
    auto& slider = bar.AddComponent<Gui::StatusSlider>();
    slider.resetToZero = true;
    scene.Load();
    Frames(1);
    EXPECT_EQ(Right(), -200);
    slider.SliderResize(1);
    Frames(10);
    slider.SliderReset();
    // Had the reset not stopped the change to 1, these frames would finish it and bring the edge
    // to 0.
    Frames(60);
    EXPECT_EQ(Right(), -200);
    EXPECT_EQ(slider.lastValue, 0);
}

TEST_F(StatusSliderTest, ChangesFollowGameTimeAndStopWhileItStands) {
    auto& slider = bar.AddComponent<Gui::StatusSlider>();
    scene.Load();
    Frames(1);
    engine.Settings().timeScale = 0;
    slider.SliderResize(0);
    // Frames at time scale 0 add no game time, so the change stays pending and finishes once the
    // scale is 1 again.
    Frames(120);
    EXPECT_EQ(Right(), 0);
    engine.Settings().timeScale = 1;
    Frames(62);
    EXPECT_EQ(Right(), -200);
}

TEST_F(StatusSliderTest, TheLiteBarSetsItsFillAtOnceAgainstTheCurrentWidth) {
    auto& lite = bar.AddComponent<Gui::StatusSliderLite>();
    scene.Load();
    lite.SetSliderSize(0.5f);
    EXPECT_EQ(Right(), -100);
    frame.GetComponent<engine::RectTransform>()->SetSizeDelta({400, 40});
    lite.flipedAxis = true;
    // The widened frame counts: 400 * 0.75 = 300, where the width at load would give 150.
    lite.SetSliderSize(0.25f);
    EXPECT_EQ(Left(), 300);
    EXPECT_EQ(Right(), 0);
}

}  // namespace
