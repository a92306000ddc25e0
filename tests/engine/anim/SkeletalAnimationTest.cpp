/*
 * Checks keyframed skeletal animation from a single timeline up to scene objects. A Timeline gives
 * a value for a time; an AnimationState moves its tracks forward in Update, raises Complete and
 * writes the pose into a Skeleton in Apply. A SkeletonRig does this during engine frames and
 * copies the pose onto the objects bound to it. Apart from the timeline test, the cases share the
 * small skeleton from MakeData, and their expected numbers follow from its keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/HookRecorder.h"

using engine::anim::Keyframe;
using engine::anim::SkeletalAnimation;
using engine::anim::Timeline;

namespace {

// Bone 0 "root" with bone 1 "arm" below it; slot "hand" on the arm.
// "wave": 1 s, the arm turns 0 -> 90 degrees and the hand fades 1 -> 0.
// "bob": 0.5 s, the root moves up 10 and back.
std::shared_ptr<engine::anim::SkeletonData> MakeData() {
    auto data = std::make_shared<engine::anim::SkeletonData>();
    // The second value is the parent's index, -1 for none. The arm's setup rotation of 10 degrees
    // is added to the keyed value, so wave ends at 10 + 90 = 100.
    data->bones = {{"root", -1, {0, 0}, 0, {1, 1}}, {"arm", 0, {50, 0}, 10, {1, 1}}};
    data->slots = {{"hand", 1, 1}};
    data->animations.push_back(SkeletalAnimation{
        "wave",
        1.0f,
        {Timeline{Timeline::Kind::Rotate, 1, {Keyframe{0, {0, 0}}, Keyframe{1, {90, 0}}}},
         Timeline{Timeline::Kind::SlotAlpha, 0, {Keyframe{0, {1, 0}}, Keyframe{1, {0, 0}}}}}});
    data->animations.push_back(SkeletalAnimation{
        "bob",
        0.5f,
        {Timeline{Timeline::Kind::Translate,
                  0,
                  {Keyframe{0, {0, 0}}, Keyframe{0.25f, {0, 10}}, Keyframe{0.5f, {0, 0}}}}}});
    return data;
}

TEST(SkeletalTimeline, KeysInterpolateLinearlyAndHoldBeyondTheEnds) {
    const Timeline t{
        Timeline::Kind::Translate, 0, {Keyframe{0.5f, {0, 0}}, Keyframe{1.5f, {10, 20}}}};
    EXPECT_EQ(t.ValueAt(0), (engine::Vec2{0, 0}));
    // Time 1 is halfway between the keys at 0.5 and 1.5, so it gives half of (10, 20). Times 0 and
    // 9 lie outside the keys and take the nearest one.
    EXPECT_EQ(t.ValueAt(1), (engine::Vec2{5, 10}));
    EXPECT_EQ(t.ValueAt(9), (engine::Vec2{10, 20}));
}

TEST(SkeletalAnimationState, AOneShotEntryCompletesOnceAndHoldsItsLastPose) {
    auto data = MakeData();
    engine::anim::AnimationState state(data);
    engine::anim::Skeleton skeleton(data);
    std::vector<std::string> completed;
    // The connection has to be kept in a variable: a ScopedConnection removes its handler when it
    // is destroyed.
    engine::ScopedConnection sub = state.Complete().Add(
        [&](engine::anim::TrackEntry& e) { completed.push_back(e.animation->name); });
    ASSERT_NE(state.SetAnimation(0, "wave", false), nullptr);
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, 10 + 45);
    EXPECT_FLOAT_EQ(skeleton.SlotAlphas()[0], 0.5f);
    EXPECT_TRUE(completed.empty());
    // 0.5 + 0.6 passes the 1 s end and completes the entry. The further second must neither
    // complete it again nor move the pose.
    state.Update(0.6f);
    state.Update(1.0f);
    state.Apply(skeleton);
    EXPECT_EQ(completed, (std::vector<std::string>{"wave"}));
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, 100);
}

TEST(SkeletalAnimationState, ALoopCompletesAtEveryLoopUntilUnsubscribed) {
    auto data = MakeData();
    engine::anim::AnimationState state(data);
    int loops = 0;
    engine::ScopedConnection sub =
        state.Complete().Add([&](engine::anim::TrackEntry&) { ++loops; });
    state.SetAnimation(0, "bob", true);
    // The extra frame makes sure that the rounded sum of the 1/60 steps has passed the second
    // loop's end at 1.0 s.
    for (int i = 0; i < 61; ++i) state.Update(1.0f / 60);  // two loops of 0.5 s, and a frame
    EXPECT_EQ(loops, 2);
    sub.Disconnect();
    for (int i = 0; i < 60; ++i) state.Update(1.0f / 60);
    EXPECT_EQ(loops, 2);
}

TEST(SkeletalAnimationState, AHandlerMayReplaceTheEntryThatCompleted) {
    auto data = MakeData();
    engine::anim::AnimationState state(data);
    int calls = 0;
    // Replaces the current entry while Complete is still calling its handlers. The second handler
    // must still receive bob, so the replaced entry has to live until the last handler returns.
    engine::ScopedConnection a = state.Complete().Add([&](engine::anim::TrackEntry& e) {
        ++calls;
        if (e.animation->name == "bob") state.SetAnimation(0, "wave", true);
    });
    engine::ScopedConnection b = state.Complete().Add([&](engine::anim::TrackEntry& e) {
        ++calls;
        EXPECT_EQ(e.animation->name, "bob") << "the entry stays readable for every handler";
    });
    state.SetAnimation(0, "bob", false);
    // Overshoots bob's 0.5 s by 0.1 s. That remainder is not carried into wave, whose trackTime is
    // expected to be exactly 0.
    state.Update(0.6f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(state.GetCurrent(0)->animation->name, "wave");
    EXPECT_EQ(state.GetCurrent(0)->trackTime, 0);
}

TEST(SkeletalAnimationState, AnUnknownAnimationIsAnErrorAndPlaysNothing) {
    engine::anim::AnimationState state(MakeData());
    engine::LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "dance", false), nullptr);
    EXPECT_TRUE(log.Contains("Skeletal animation not found: \"dance\""));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkeletonRig, CopiesThePoseOntoTheBoundImagesEachFrame) {
    engine::Engine engine;
    auto& scene = engine.GetScene();
    auto& rigObject = scene.CreateObject("Mascot");
    rigObject.AddComponent<engine::RectTransform>();
    auto& root = scene.CreateObject("root", &rigObject);
    auto& rootRect = root.AddComponent<engine::RectTransform>();
    auto& arm = scene.CreateObject("arm", &root);
    arm.AddComponent<engine::RectTransform>();
    auto& hand = arm.AddComponent<engine::UiImage>();
    auto& rig = rigObject.AddComponent<engine::anim::SkeletonRig>();
    // The bind calls report whether a name exists in this data: MakeData has no bone called leg,
    // so that bind returns false.
    rig.SetData(MakeData());
    EXPECT_TRUE(rig.BindBone("root", root));
    EXPECT_TRUE(rig.BindBone("arm", arm));
    EXPECT_TRUE(rig.BindSlot("hand", hand));
    EXPECT_FALSE(rig.BindBone("leg", arm));
    scene.Load();
    // No frame has run and no animation is set, so this copies the setup pose alone.
    rig.ApplyState();
    EXPECT_EQ(arm.GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vec2{50, 0}));
    EXPECT_EQ(arm.LocalRotation(), 10) << "the setup pose";

    rig.State().SetAnimation(0, "wave", false);
    // The two tracks can play together because they drive different targets: wave the arm and the
    // hand, bob the root.
    rig.State().SetAnimation(1, "bob", true);
    // 30 frames are 0.5 s, half of wave: the arm stands at 10 + 45 = 55 and the hand's alpha at
    // 0.5.
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_NEAR(arm.LocalRotation(), 55, 0.01f);
    EXPECT_NEAR(hand.GetColor().a, 0.5f, 0.01f);
    EXPECT_NEAR(rootRect.AnchoredPosition().y, 0, 0.01f) << "bob is back down at 0.5 s";
    // 38 frames are about 0.633 s, so bob is 0.133 s into its second loop. It rises 10 in 0.25 s,
    // which puts the root at about 5.33.
    for (int i = 0; i < 8; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_NEAR(rootRect.AnchoredPosition().y, 5.33f, 0.05f);
}

}  // namespace
