/*
 * Drives a real animator on a scene object frame by frame and checks what it does to position,
 * scale, rotation and alpha. Tests fill in the animations, load the scene, then trigger by name
 * and advance with Frames at 60 frames a second. The first timed point begins with a step of zero
 * time, so a point of T seconds needs 60 × T + 1 frames; the frame counts below follow from that,
 * mostly with a little room to spare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/animations/AnimationPoints.h"
#include "gui/animations/UiAnimations.h"
#include "support/HookRecorder.h"

using Gui::AnimationPoint;
using Gui::AnimFunc;
using Gui::UiAnimations;

namespace {

using animtest::Fade;
using animtest::Move;
using animtest::Scale;
using animtest::Turn;

class UiAnimationsTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& panel = scene.CreateObject("panel");
    engine::GameObject& dest = scene.CreateObject("dest");
    // The group sits on the same object because timed animations wait for one; a test below leaves
    // it out on purpose.
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    UiAnimations& anim = panel.AddComponent<UiAnimations>();

    void SetUp() override { dest.SetPosition({100, 0, 0}); }
    void Add(std::string trigger, std::vector<AnimationPoint> points, bool loop = false) {
        Gui::Animation a;
        a.animationTrigger = std::move(trigger);
        a.loopAnimation = loop;
        a.animationPoints = std::move(points);
        anim.animations.push_back(std::move(a));
    }
    float X() const { return panel.Position().x; }
};

TEST_F(UiAnimationsTest, PointsPlayInOrderEachFromWhereThePreviousStopped) {
    Add("Show", {Move(&dest, 0.5f), Scale(2, 0.25f), Fade(0, 0.25f)});
    scene.Load();
    int thens = 0;
    anim.Animate("Show").Then([&] { ++thens; });
    EXPECT_TRUE(anim.AnimationIsRunning());
    EXPECT_EQ(X(), 0) << "nothing moves before the end of the frame";

    Frames(1);  // the first point begins at the end of this frame: step(0)
    EXPECT_EQ(X(), 0);
    Frames(15);  // 15/60 s of 0.5 s
    EXPECT_NEAR(X(), 50, 0.5f);
    EXPECT_EQ(panel.LocalScale().x, 1) << "scaling waits for its point";
    // The move ends at frame 31 and this brings the total to 33. The scale point grows by about
    // 0.067 a frame over its 15 frames, so the tolerance of 0.1 allows for one step already taken.
    Frames(17);  // the move has ended exactly on its target
    EXPECT_EQ(X(), 100);
    EXPECT_NEAR(panel.LocalScale().x, 1, 0.1f) << "the scale point begins from scale 1";
    Frames(8);
    EXPECT_NEAR(panel.LocalScale().x, 1.5f, 0.15f);
    EXPECT_EQ(group.Alpha(), 1);
    Frames(10);
    EXPECT_EQ(panel.LocalScale().x, 2);
    Frames(20);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(X(), 100) << "later points leave the position alone";
    EXPECT_FALSE(anim.AnimationIsRunning());
    EXPECT_EQ(thens, 1);
    Frames(30);
    EXPECT_EQ(thens, 1) << "the post action runs once";
}

TEST_F(UiAnimationsTest, ANewAnimateStartsFromWhereverTheObjectIs) {
    Add("Go", {Move(&dest, 1.0f)});
    scene.Load();
    anim.Animate("Go");
    Frames(31);  // half way
    const float halfway = X();
    EXPECT_NEAR(halfway, 50, 1);
    anim.Animate("Go");  // stops the first, starts again from here
    // The restarted move spreads the remaining 50 units over a fresh second, so its one timed step
    // adds about 0.83.
    Frames(2);
    EXPECT_GE(X(), halfway) << "no jump back";
    EXPECT_LT(X(), halfway + 2);
    Frames(60);
    EXPECT_EQ(X(), 100);
}

TEST_F(UiAnimationsTest, ASingleInstantPointJumpsAtOnceWithoutThePostAction) {
    Add("Prepare", {Scale(0, 0)});
    scene.Load();
    int thens = 0;
    anim.Then([&] { ++thens; });
    // The scale is set inside this call, with no frame run before the checks. z stays at 1 because
    // the multiplier has just x and y.
    anim.Animate("prepare");
    EXPECT_EQ(panel.LocalScale(), (engine::Vec3{0, 0, 1}));
    EXPECT_FALSE(anim.AnimationIsRunning());
    Frames(5);
    EXPECT_EQ(thens, 0);
}

TEST_F(UiAnimationsTest, AnInstantPointInsideASequenceSkipsItsStepsButAppliesItsEnd) {
    AnimationPoint instant = Turn(45, 0);
    Add("Seq", {instant, Turn(90, 0.5f)});
    scene.Load();
    anim.Animate("Seq");
    Frames(1);
    EXPECT_EQ(panel.LocalRotation(), 45);
    // Turn targets are absolute angles: the second point goes from 45 to 90, not to 135. Its 15
    // timed steps of 1.5 degrees end at 67.5.
    Frames(16);
    EXPECT_NEAR(panel.LocalRotation(), 67.5f, 1.0f) << "the next point goes on from 45";
    Frames(20);
    EXPECT_EQ(panel.LocalRotation(), 90);
}

TEST_F(UiAnimationsTest, PostMovementPointsWobbleAndEndExactlyWhereTheyStarted) {
    // Position and rotation start away from zero, so an end that returned to zero instead of to
    // the start would fail the checks.
    panel.SetPosition({10, 20, 5});
    panel.SetLocalRotation(30);
    AnimationPoint wobble = Move(&dest, 0.5f, AnimFunc::springZPostMovement);
    wobble.rotationAnimation = true;
    wobble.rotation = 15;
    wobble.scaleAnimation = true;
    wobble.scaleMultiplier = {0.5f, 0.5f};
    Add("Wobble", {wobble});
    scene.Load();
    anim.Animate("Wobble");
    float maxDx = 0, maxTurn = 0, maxScale = 0;
    for (int i = 0; i < 31; ++i) {
        Frames(1);
        maxDx = std::max(maxDx, std::abs(X() - 10));
        maxTurn = std::max(maxTurn, std::abs(panel.LocalRotation() - 30));
        maxScale = std::max(maxScale, std::abs(panel.LocalScale().x - 1));
        EXPECT_EQ(panel.Position().z, 5) << "z never changes";
    }
    EXPECT_GT(maxDx, 10) << "the wobble is sized by the way to the destination (90)";
    EXPECT_GT(maxTurn, 2);
    EXPECT_GT(maxScale, 0.05f);
    // The 31 frames of the loop cover the 0.5 s, and these two leave room for the end to be
    // applied. The comparison is exact because a leftover wobble would add up over repeated plays.
    Frames(2);
    EXPECT_EQ(panel.Position(), (engine::Vec3{10, 20, 5}));
    EXPECT_EQ(panel.LocalRotation(), 30);
    EXPECT_EQ(panel.LocalScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(UiAnimationsTest, MoveMultiplierGoesPartOfTheWayAndZeroStays) {
    AnimationPoint half = Move(&dest, 0.1f);
    half.moveMultiplier = {0.5f, 0.5f};
    AnimationPoint stay = Move(nullptr, 0.1f);
    stay.moveMultiplier = {0, 0};
    AnimationPoint again = Move(nullptr, 0.1f);  // reuses the last destination and start
    Add("Half", {half, stay, again});
    scene.Load();
    anim.Animate("Half");
    Frames(8);
    // Half of the way from 0 to 100. Points of 0.1 s take six timed steps, so after 8 frames the
    // first has ended.
    EXPECT_EQ(X(), 50);
    Frames(5);  // the staying point runs now
    EXPECT_EQ(X(), 50);
    Frames(15);
    EXPECT_EQ(X(), 100);
}

TEST_F(UiAnimationsTest, ForcedStartPositionIsUsedOnceAndShowsTheObject) {
    group.SetAlpha(0);
    Add("In", {Move(&dest, 0.1f)});
    scene.Load();
    // The start position is held in forcedStartPos and cleared when the animation begins, so it
    // does not carry over to a later Animate. The alpha rises to 1 although this animation has no
    // fade point.
    anim.Animate({-50, 0, 0}, "In");
    Frames(1);
    EXPECT_EQ(X(), -50);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(anim.forcedStartPos, (engine::Vec3{}));
    Frames(10);
    EXPECT_EQ(X(), 100);
}

TEST_F(UiAnimationsTest, LocalPositionsUseTheAnchoredPosition) {
    auto& rect = panel.AddComponent<engine::RectTransform>();
    auto& destRect = dest.AddComponent<engine::RectTransform>();
    // The anchored target (0, 300) differs from the position (100, 0, 0) given in SetUp, so the
    // result shows which of the two was read.
    destRect.SetAnchoredPosition({0, 300});
    anim.useLocalPos = true;
    Add("Up", {Move(&dest, 0.1f)});
    scene.Load();
    anim.Animate("Up");
    Frames(10);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{0, 300}));
}

TEST_F(UiAnimationsTest, UnscaledTimeAnimatesWhileTheGameIsPausedAndScaledTimeWaits) {
    // useUnscaledTime is left alone for the first run, so that run also relies on unscaled time
    // being the default.
    engine.Settings().timeScale = 0;
    Add("Fade", {Fade(0, 0.5f)});
    scene.Load();
    anim.Animate("Fade");
    Frames(35);
    EXPECT_EQ(group.Alpha(), 0);

    group.SetAlpha(1);
    anim.useUnscaledTime = false;
    anim.Animate("Fade");
    Frames(60);
    EXPECT_EQ(group.Alpha(), 1) << "scaled time stands still";
    EXPECT_TRUE(anim.AnimationIsRunning());
    engine.Settings().timeScale = 1;
    Frames(32);
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(UiAnimationsTest, TriggersMatchIgnoringCaseButLengthsAreExact) {
    Add("Loop", {Scale(2, 0.2f)});
    Add("LOOP", {Turn(90, 0.2f)});
    scene.Load();
    // One call plays both animations, since their names differ in case alone. They use different
    // channels and can finish side by side.
    anim.Animate("loop");
    Frames(20);
    EXPECT_EQ(panel.LocalScale().x, 2);
    EXPECT_EQ(panel.LocalRotation(), 90);

    EXPECT_FLOAT_EQ(anim.GetAnimationLength("LOOP"), 0.2f);
    engine::LogCapture log;
    // Here the lookup respects case: no match gives length 0 and a warning. The capture begins
    // after the successful lookup, so the count belongs to this call.
    EXPECT_EQ(anim.GetAnimationLength("loop"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UiAnimations on \"panel\" has no animation"),
              1);
}

TEST_F(UiAnimationsTest, SetAnimationLenghtSpreadsTheLengthOverThePoints) {
    Add("Loop", {Fade(0, 1), Fade(1, 1), Fade(0, 1), Fade(1, 1)}, true);
    scene.Load();
    // 2 s over four points gives 0.5 s each.
    anim.SetAnimationLenght("Loop", 2);
    for (const auto& p : anim.animations[0].animationPoints) EXPECT_FLOAT_EQ(p.time, 0.5f);
    EXPECT_FLOAT_EQ(anim.GetAnimationLength("Loop"), 2);
}

TEST_F(UiAnimationsTest, ALoopRunsUntilStoppedAndDeactivationStopsIt) {
    // Factors apply to a base scale, not to the current one. Otherwise the second point would
    // leave the scale at 2 and the next round would reach 4.
    Add("Pulse", {Scale(2, 0.1f), Scale(1, 0.1f)}, true);
    scene.Load();
    int thens = 0;
    anim.Animate("Pulse").Then([&] { ++thens; });
    float maxScale = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        maxScale = std::max(maxScale, panel.LocalScale().x);
    }
    EXPECT_EQ(maxScale, 2);
    EXPECT_TRUE(anim.AnimationIsRunning());
    // Deactivation counts as a stop and not as a finish, so the post action is not run.
    panel.SetActive(false);
    EXPECT_FALSE(anim.AnimationIsRunning());
    EXPECT_EQ(thens, 0);
}

TEST_F(UiAnimationsTest, StartInvisibleHidesAtStartAndOnDeactivation) {
    // Set before loading, because the hiding is done when the component starts.
    anim.startInvisible = true;
    scene.Load();
    Frames(1);
    EXPECT_EQ(group.Alpha(), 0);
    group.SetAlpha(1);
    panel.SetActive(false);
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(UiAnimationsTest, WithoutAnAlphaGroupTimedAnimationsNeverRunButInstantOnesApply) {
    engine::GameObject& bare = scene.CreateObject("bare");
    auto& a = bare.AddComponent<UiAnimations>();
    Gui::Animation timed{"Grow", false, {Scale(2, 0.1f)}};
    Gui::Animation instant{"Shrink", false, {Scale(0.5f, 0)}};
    a.animations = {timed, instant};
    scene.Load();
    a.Animate("Grow");
    Frames(30);
    EXPECT_EQ(bare.LocalScale().x, 1);
    EXPECT_TRUE(a.AnimationIsRunning()) << "it waits for an alpha group";
    // An instant point is applied inside the call, so it does not depend on the wait for a group
    // that holds back the timed one.
    a.Animate("Shrink");
    EXPECT_EQ(bare.LocalScale().x, 0.5f);
}

TEST_F(UiAnimationsTest, APostActionMayChainAnotherAnimationWithItsOwnPostAction) {
    Add("A", {Scale(2, 0.1f)});
    Add("B", {Scale(3, 0.1f)});
    scene.Load();
    std::vector<std::string> done;
    anim.Animate("A").Then([&](UiAnimations& self) {
        done.push_back("A");
        // This registers a post action while A's is still running. The animator must let go of A's
        // action before calling it, or finishing A would discard the one for B.
        self.Animate("B").Then([&] { done.push_back("B"); });
    });
    // A ends at about frame 7 and B needs about as long again, so frame 10 falls inside B and
    // frame 20 after it.
    Frames(10);
    EXPECT_EQ(done, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(anim.AnimationIsRunning()) << "B is the remembered animation now";
    Frames(10);
    EXPECT_EQ(done, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(panel.LocalScale().x, 3);
    EXPECT_FALSE(anim.AnimationIsRunning());
}

TEST_F(UiAnimationsTest, AnimateTriggerPlaysOnEveryAnimatorOfAnActiveObject) {
    auto& second = panel.AddComponent<UiAnimations>();
    Add("Go", {Scale(2, 0)});
    second.animations = {Gui::Animation{"Go", false, {Turn(10, 0)}}};
    scene.Load();
    // Called on one animator, this also reaches the other one on the same object, which holds the
    // scale animation.
    second.AnimateTrigger("Go");
    EXPECT_EQ(panel.LocalScale().x, 2);
    EXPECT_EQ(panel.LocalRotation(), 10);
    panel.SetActive(false);
    // Back to 1, so that an animation played by mistake would show as 2.
    panel.SetLocalScale({1, 1, 1});
    anim.AnimateTrigger("Go");
    EXPECT_EQ(panel.LocalScale().x, 1) << "inactive objects are left alone";
}

TEST_F(UiAnimationsTest, UnknownTriggersPlayNothing) {
    scene.Load();
    anim.Animate("Nope");
    EXPECT_FALSE(anim.AnimationIsRunning());
}

}  // namespace
