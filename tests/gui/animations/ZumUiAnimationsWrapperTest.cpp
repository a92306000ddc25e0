/*
 * Checks how ZumUiAnimationsWrapper gives an element its appearance animation: it builds trigger
 * names from its own name, reports the animation's length and supplies a wait routine for the
 * element to run. Playing and waiting are separate, since the wait goes by the length and triggers
 * nothing, so a caller that wants both starts both. The wait is measured in unscaled seconds and
 * therefore goes on while the game is paused.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/animations/AnimationPoints.h"
#include "gui/animations/UiAnimations.h"
#include "gui/animations/ZumUiAnimationsWrapper.h"
#include "support/HookRecorder.h"

using Gui::AnimationPoint;
using Gui::UiAnimations;

namespace {

using animtest::Scale;

class AppearanceTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& element = scene.CreateObject("element");
    engine::CanvasGroup& group = element.AddComponent<engine::CanvasGroup>();
    UiAnimations& anim = element.AddComponent<UiAnimations>();
    Gui::ZumUiAnimationsWrapper& wrapper = element.AddComponent<Gui::ZumUiAnimationsWrapper>();
    // The GUI element that runs the wait (any component of the element will do here).
    testing_support::Recorder& host = element.AddComponent<testing_support::Recorder>();

    void SetUp() override {
        wrapper.uiAnimator = &anim;
        wrapper.wrapperName = "Enter";
        // The names are wrapperName plus "OnPrepare" or "OnTrigger"; a different spelling would
        // not be found. The two trigger points add up to the length of 0.5 s.
        anim.animations = {
            {"EnterOnPrepare", false, {Scale(0, 0)}},
            {"EnterOnTrigger", false, {Scale(1, 0.25f), Scale(1.2f, 0.25f)}},
        };
        scene.Load();
    }
    double Now() const { return engine.Clock().unscaledTime; }
};

TEST_F(AppearanceTest, PrepareAndTriggerPlayTheWrapperNamedAnimations) {
    wrapper.Prepare();
    EXPECT_EQ(element.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(wrapper.AnimTimeLength(), 0.5f);
    wrapper.Trigger();
    Frames(40);
    EXPECT_FLOAT_EQ(element.LocalScale().x, 1.2f);
}

// With L = 0.5 s: the transition runs at L + offset, the post action at the later of L and
// L + offset, both in real time.
TEST_F(AppearanceTest, TheWaitRunsTheTransitionAtLengthPlusOffsetAndThePostActionAfter) {
    struct Case {
        float offset;
        double transitionAt, postAt;
    };
    for (const Case c : {Case{-0.2f, 0.3, 0.5}, Case{0.2f, 0.7, 0.7}, Case{0, 0.5, 0.5}}) {
        SCOPED_TRACE(c.offset);
        const double start = Now();
        double transition = -1, post = -1;
        host.StartRoutine(wrapper.OnGuiElemAppearanceAnimFinish(
            [&] { post = Now() - start; }, c.offset, [&] { transition = Now() - start; }));
        // One second, longer than the latest callback at 0.7 s. The callbacks hold references to
        // this round's variables, so the wait must be over before the round ends.
        Frames(60);
        EXPECT_NEAR(transition, c.transitionAt, 1.5 / 60);
        EXPECT_NEAR(post, c.postAt, 1.5 / 60);
        EXPECT_GE(post, transition);
    }
}

TEST_F(AppearanceTest, TheWaitGoesByTheLengthOnlyWhilePausedAndWithoutAnimating) {
    engine.Settings().timeScale = 0;
    const double start = Now();
    double post = -1;
    // The empty last argument means that no transition is wanted; the post action still runs at
    // the full length.
    host.StartRoutine(wrapper.OnGuiElemAppearanceAnimFinish([&] { post = Now() - start; }, 0, {}));
    Frames(40);
    EXPECT_NEAR(post, 0.5, 1.5 / 60);
    EXPECT_EQ(element.LocalScale().x, 1) << "nothing was triggered";
}

TEST_F(AppearanceTest, DeactivatingTheElementEndsTheWait) {
    bool ran = false;
    host.StartRoutine(wrapper.OnGuiElemAppearanceAnimFinish([&] { ran = true; }, 0, {}));
    Frames(5);
    element.SetActive(false);
    // Becoming active again does not resume the routine. The 60 frames that follow are twice the
    // length of the wait, so a resumed one would be noticed.
    element.SetActive(true);
    Frames(60);
    EXPECT_FALSE(ran);
}

TEST_F(AppearanceTest, WithoutAnAnimatorTheLengthIsZeroAndTriggersWarn) {
    wrapper.uiAnimator = nullptr;
    engine::LogCapture log;
    wrapper.Trigger();
    wrapper.Prepare();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ZumUiAnimationsWrapper \"Enter\""), 2);
    EXPECT_EQ(wrapper.AnimTimeLength(), 0);
    bool ran = false;
    host.StartRoutine(wrapper.OnGuiElemAppearanceAnimFinish([&] { ran = true; }, 0, {}));
    EXPECT_FALSE(ran) << "the wait is a routine: it goes on at the next frame";
    Frames(1);
    EXPECT_TRUE(ran);
}

}  // namespace
