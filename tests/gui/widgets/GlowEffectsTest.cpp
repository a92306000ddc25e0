/*
 * Drives a blinking glow, a one-shot fade and a switch for the blinker frame by frame, and checks
 * the underlay alpha that is left on a text. The fixture gives two texts one shared material with
 * alpha 60, so the neighbour tells whether an effect wrote to a private copy or to the shared
 * colour: the blinker takes its own, the fade does not. Each test sets the widget's fields, loads
 * the scene and then runs frames or calls Enable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/widgets/GlowBlinker.h"
#include "gui/widgets/GlowEnabler.h"
#include "gui/widgets/GlowFade.h"
#include "support/HookRecorder.h"

using Gui::Rgba32;

namespace {

/// A text whose material (the underlay colour) is shared until it takes its own copy.
class UnderlayText : public engine::Component, public Gui::IUnderlayText {
    VANTLE_COMPONENT(UnderlayText)
  public:
    std::shared_ptr<Rgba32> material = std::make_shared<Rgba32>();
    Rgba32 UnderlayColor32() const override { return *material; }
    void SetUnderlayColor32(Rgba32 c) override { *material = c; }
    // Copies the present colour into a new object, so a text that still holds the old pointer does
    // not see later writes.
    void UseOwnMaterial() override { material = std::make_shared<Rgba32>(*material); }
};

class GlowTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& label = scene.CreateObject("Label");
    UnderlayText& text = label.AddComponent<UnderlayText>();
    UnderlayText& neighbour = scene.CreateObject("Neighbour").AddComponent<UnderlayText>();

    GlowTest() {
        *text.material = {255, 200, 0, 60};
        neighbour.material = text.material;  // one shared material
    }
    int Alpha() const { return text.material->a; }
};

TEST_F(GlowTest, TheBlinkerPulsesBetweenItsLimitsInWholeStepsOnItsOwnMaterial) {
    auto& blinker = label.AddComponent<Gui::GlowBlinker>();
    blinker.text = &text;
    blinker.minAlpha = 60;
    blinker.maxAlpha = 240;
    scene.Load();
    std::vector<int> alphas;
    for (int i = 0; i < 61; ++i) {
        Frames(1);
        alphas.push_back(Alpha());
    }
    // The range 240 - 60 = 180 is covered in 30 steps of 6, and the first frame already takes one:
    // i = 0 gives 66, i = 29 gives 240.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(alphas[i], 66 + 6 * i) << i;
    EXPECT_EQ(alphas[29], 240) << "60 to 240 in 30 frames";
    EXPECT_EQ(alphas[30], 234);
    EXPECT_EQ(alphas[58], 66);
    EXPECT_EQ(alphas[59], 60) << "and back";
    EXPECT_EQ(alphas[60], 66);
    EXPECT_EQ(text.material->r, 255) << "only the alpha changes";
    EXPECT_EQ(neighbour.material->a, 60) << "the shared material is left alone";

    blinker.Enable(false);
    const int held = Alpha();
    Frames(10);
    EXPECT_EQ(Alpha(), held);
}

TEST_F(GlowTest, AStepDeltaLargerThanTheRangeHoldsTheGlow) {
    *text.material = {0, 0, 0, 100};
    auto& blinker = label.AddComponent<Gui::GlowBlinker>();
    blinker.text = &text;
    blinker.minAlpha = 60;
    blinker.maxAlpha = 240;
    // In whole numbers 180 / 500 is 0, so the alpha stays at 100 and is not pulled to either
    // limit.
    blinker.stepDelta = 500;
    scene.Load();
    Frames(20);
    EXPECT_EQ(blinker.alphaStep, 0);
    EXPECT_EQ(Alpha(), 100);
}

TEST_F(GlowTest, TheFadeFollowsASmoothStepAndEndsExactlyOnItsStopAlpha) {
    auto& fade = label.AddComponent<Gui::GlowFade>();
    fade.text = &text;
    fade.startAlpha = 255;
    fade.stopAlpha = 0;
    fade.duration = 0.5f;
    scene.Load();
    Frames(5);
    EXPECT_EQ(Alpha(), 60) << "nothing before it is enabled";
    fade.Enable(false);  // either value starts it
    // 15 frames are 0.25 s, half the duration, where a smooth step stands at 0.5.
    Frames(15);
    EXPECT_EQ(Alpha(), 127) << "127.5 half way, truncated";
    EXPECT_EQ(neighbour.material->a, 127) << "the fade writes the shared material";
    Frames(15);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(fade.animIsRunning);
    *text.material = {1, 2, 3, 99};
    // A fade still writing its stop alpha would bring the 99 back to 0.
    Frames(5);
    EXPECT_EQ(Alpha(), 99) << "a finished fade leaves the glow alone";
}

TEST_F(GlowTest, ASecondEnableRestartsTheFadeFromItsStartAlpha) {
    auto& fade = label.AddComponent<Gui::GlowFade>();
    fade.text = &text;
    fade.startAlpha = 200;
    fade.stopAlpha = 0;
    fade.duration = 0.5f;
    scene.Load();
    fade.Enable(true);
    // After 20 of 30 frames the smooth step is at about 0.74, which leaves about 52 of 200. An
    // alpha above 195 one frame after the second Enable therefore needs a restart.
    Frames(20);
    EXPECT_LT(Alpha(), 100);
    fade.Enable(true);
    EXPECT_EQ(fade.step, 0);
    Frames(1);
    EXPECT_GT(Alpha(), 195);
    EXPECT_EQ(text.material->r, 255) << "the colour is the one read when it restarted";
}

TEST_F(GlowTest, TheEnablerSwitchesTheEffectOnAnotherObject) {
    auto& blinker = label.AddComponent<Gui::GlowBlinker>();
    blinker.text = &text;
    blinker.minAlpha = 0;
    blinker.maxAlpha = 255;
    auto& enabler = scene.CreateObject("Switch").AddComponent<Gui::GlowEnabler>();
    enabler.blinkerObject = &label;
    scene.Load();
    ASSERT_TRUE(enabler.blinker);
    enabler.Enable(false);
    EXPECT_FALSE(blinker.Enabled());
    enabler.Enable(true);
    EXPECT_TRUE(blinker.Enabled());
}

}  // namespace
