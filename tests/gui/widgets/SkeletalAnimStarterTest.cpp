/*
 * Runs a mascot's start on a one-bone rig with two animations and checks what can be seen at set
 * times. The starter keeps the canvas group at alpha 0, starts the intro at 0.05 s, shows the
 * group at 0.4 s and lets the looping idle follow when the intro ends. Time is counted in frames
 * of 1/60 s from the load, so each check depends on the sum of all frames run before it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonRig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/widgets/SkeletalAnimStarter.h"
#include "support/HookRecorder.h"

using engine::anim::Keyframe;
using engine::anim::SkeletalAnimation;
using engine::anim::Timeline;

namespace {

// "intro" turns the logo from 0 to 90 degrees in 0.5 s; "idle" moves it up 10 and back in 1 s.
TEST(SkeletalAnimStarter, StaysHiddenThenShowsTheIntroMidWayThenLoopsTheIdle) {
    engine::Engine engine;
    auto& scene = engine.GetScene();
    auto data = std::make_shared<engine::anim::SkeletonData>();
    data->bones = {{"logo", -1, {0, 0}, 0, {1, 1}}};
    data->animations = {
        SkeletalAnimation{
            "intro",
            0.5f,
            {Timeline{Timeline::Kind::Rotate, 0, {Keyframe{0, {0, 0}}, Keyframe{0.5f, {90, 0}}}}}},
        SkeletalAnimation{
            "idle",
            1.0f,
            {Timeline{Timeline::Kind::Translate,
                      0,
                      {Keyframe{0, {0, 0}}, Keyframe{0.5f, {0, 10}}, Keyframe{1, {0, 0}}}}}},
    };
    auto& object = scene.CreateObject("Mascot");
    object.AddComponent<engine::RectTransform>();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& logo = scene.CreateObject("logo", &object);
    auto& logoRect = logo.AddComponent<engine::RectTransform>();
    logo.SetLocalRotation(33);  // until the rig first applies its pose
    auto& rig = object.AddComponent<engine::anim::SkeletonRig>();
    rig.SetData(data);
    rig.BindBone("logo", logo);
    object.AddComponent<Gui::SkeletalAnimStarter>();
    scene.Load();
    EXPECT_EQ(group.Alpha(), 0) << "hidden from creation";

    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    };
    frames(1);
    // The object was turned to 33 by hand, so the 0 proves that the rig has written to it.
    EXPECT_EQ(logo.LocalRotation(), 0) << "the state was applied once: the setup pose";
    frames(22);  // 0.383 s
    EXPECT_EQ(group.Alpha(), 0) << "nothing shows before 0.4 s";
    ASSERT_NE(rig.State().GetCurrent(0), nullptr);
    EXPECT_EQ(rig.State().GetCurrent(0)->animation->name, "intro");
    EXPECT_FALSE(rig.State().GetCurrent(0)->loop);
    frames(2);  // 0.417 s
    EXPECT_EQ(group.Alpha(), 1);
    // 0.417 - 0.05 = 0.367 s into a turn of 90 degrees in 0.5 s is about 66 degrees.
    EXPECT_GT(logo.LocalRotation(), 45) << "the intro, started at 0.05 s, is past half way";
    EXPECT_LT(logo.LocalRotation(), 90);

    frames(12);  // 0.617 s: the intro ended at 0.55 s
    ASSERT_NE(rig.State().GetCurrent(0), nullptr);
    EXPECT_EQ(rig.State().GetCurrent(0)->animation->name, "idle");
    EXPECT_TRUE(rig.State().GetCurrent(0)->loop);
    frames(120);
    EXPECT_EQ(rig.State().GetCurrent(0)->animation->name, "idle") << "idle keeps looping";
    // The intro ended at 90 degrees. Idle has no rotate timeline, so the bone goes back to its
    // setup angle and does not keep the last one.
    EXPECT_EQ(logo.LocalRotation(), 0) << "idle does not turn the logo";
    float highest = 0;
    // 60 frames cover one whole idle cycle, so the peak is met wherever the loop stands. The logo
    // moves about 0.33 a frame, and the tolerance allows for no frame falling exactly on the top.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        highest = std::max(highest, logoRect.AnchoredPosition().y);
    }
    EXPECT_NEAR(highest, 10, 0.5f);
}

}  // namespace
