/*
 * Checks the click bounce and the grow-in that ZumGuiAnimator plays through a UiAnimations, using
 * the animations named "Bounce" and "Init". A click action must run exactly once: after the bounce
 * if one is running, or straight away if none is. The grow-in is tied to activation, and
 * deactivation puts the scale back to zero for the next time.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "gui/animations/AnimationPoints.h"
#include "gui/animations/UiAnimations.h"
#include "gui/animations/ZumGuiAnimator.h"
#include "support/HookRecorder.h"

using Gui::AnimationPoint;
using Gui::UiAnimations;
using Gui::ZumGuiAnimator;

namespace {

using animtest::Scale;

class ZumGuiAnimatorTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& button = scene.CreateObject("button");
    engine::CanvasGroup& group = button.AddComponent<engine::CanvasGroup>();
};

TEST_F(ZumGuiAnimatorTest, BounceClickRunsTheActionWhenTheBounceEnds) {
    auto& anim = button.AddComponent<UiAnimations>();
    anim.animations = {{"Bounce", false, {Scale(1.2f, 0.1f), Scale(1, 0.1f)}}};
    auto& animator = button.AddComponent<ZumGuiAnimator>();
    animator.uiAnimator = &anim;
    animator.useBounce = true;
    scene.Load();
    int clicks = 0;
    animator.BounceClick([&] { ++clicks; });
    // The two points last 0.2 s, or 12 timed steps, so frame 8 is still inside the bounce and
    // frame 18 is past its end.
    Frames(8);
    EXPECT_EQ(clicks, 0);
    Frames(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.LocalScale().x, 1);
}

TEST_F(ZumGuiAnimatorTest, BounceClickRunsAtOnceWhenNoBounceRuns) {
    auto& anim = button.AddComponent<UiAnimations>();
    anim.animations = {{"Bounce", false, {Scale(1.2f, 0)}}};  // one instant point
    auto& animator = button.AddComponent<ZumGuiAnimator>();
    animator.uiAnimator = &anim;
    animator.useBounce = true;
    scene.Load();
    int clicks = 0, thens = 0;
    // An instant point ends inside the call without running a post action, so BounceClick has to
    // notice that nothing is running and run the click itself.
    animator.BounceClick([&] { ++clicks; });
    EXPECT_EQ(clicks, 1);
    animator.useBounce = false;
    anim.Then([&] { ++thens; });
    animator.BounceClick([&] { ++clicks; });
    EXPECT_EQ(clicks, 2);
    animator.uiAnimator = nullptr;
    animator.useBounce = true;
    animator.BounceClick([&] { ++clicks; });
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(thens, 0);
}

// The animator is placed before its UiAnimations: the grow-in still plays on activation.
TEST_F(ZumGuiAnimatorTest, InitBounceGrowsInOnEachActivationAndShrinksToZeroOnDeactivation) {
    auto& animator = button.AddComponent<ZumGuiAnimator>();
    auto& anim = button.AddComponent<UiAnimations>();
    anim.animations = {{"Init", false, {Scale(1, 0.2f)}}};
    animator.uiAnimator = &anim;
    animator.useInitbounce = true;
    // Prepare zeroes z as well as x and y. The grow-in still ends at 1, since its factor is not
    // multiplied with the current scale of 0.
    animator.Prepare();
    EXPECT_EQ(button.LocalScale(), (engine::Vec3{0, 0, 0}));
    scene.Load();
    Frames(20);
    EXPECT_EQ(button.LocalScale(), (engine::Vec3{1, 1, 1}));
    button.SetActive(false);
    EXPECT_EQ(button.LocalScale(), (engine::Vec3{0, 0, 0}));
    button.SetActive(true);
    Frames(3);
    EXPECT_GT(button.LocalScale().x, 0);
    EXPECT_LT(button.LocalScale().x, 1);
    Frames(15);
    EXPECT_EQ(button.LocalScale().x, 1);
}

}  // namespace
