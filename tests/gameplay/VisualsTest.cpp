// The vignette's three states and its binding to danger (the time until the
// nearest tip reaches the beam's sweep).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "gameplay/VignetteControler.h"
#include "gameplay/VignetteDanger.h"
#include "gui/animations/UiAnimations.h"

namespace {

using Gameplay::VignetteControler;
using Gameplay::VignetteDanger;

// Feeds the vignette controller falling and rising danger values and checks the state it settles
// in, then checks the time-to-reach calculation on plain vectors, with no engine needed. The
// fixture puts the animations and the controller on one object, sets both thresholds, loads the
// scene and runs a frame, so a test starts from a controller that is already set up. The
// controller keeps its state between calls, so the order of the value cases matters.
class Vignette : public ::testing::Test {
  protected:
    Vignette() {
        engine::GameObject& o = eng.GetScene().CreateObject("Vignette");
        anims = &o.AddComponent<Gui::UiAnimations>();
        for (const char* trigger : {"clear", "loop", "full"}) {
            Gui::Animation a;
            a.animationTrigger = trigger;
            Gui::AnimationPoint p;
            p.time = 0.1f;
            a.animationPoints = {p, p};
            anims->animations.push_back(a);
        }
        vignette = &o.AddComponent<VignetteControler>();
        vignette->loopAnimation = anims;
        vignette->startLoopValue = 1.0f;
        vignette->startfullValue = 0.25f;
        eng.GetScene().Load();
        eng.RunFrame(1.0 / 60);
    }
    engine::Engine eng;
    Gui::UiAnimations* anims = nullptr;
    VignetteControler* vignette = nullptr;
};

TEST_F(Vignette, ValueBetweenTheThresholdsLoopsFasterAsItFalls) {
    // With thresholds 1.0 and 0.25, looping covers 0.25 up to but not including 1.0: 0.999 and
    // 0.25 loop, 1.0 is cleared and 0.2 is full. The lengths fit 0.1 + 0.1 * value, so 0.5 gives
    // 0.15 s.
    struct Case {
        float value;
        VignetteControler::AnimState state;
        float loopLength;  // seconds, when looping
    } cases[] = {
        {2.0f, VignetteControler::AnimState::Cleared, 0},
        {0.999f, VignetteControler::AnimState::Loop, 0.1999f},
        {0.5f, VignetteControler::AnimState::Loop, 0.15f},
        {0.25f, VignetteControler::AnimState::Loop, 0.125f},
        {0.2f, VignetteControler::AnimState::Full, 0},
        {1.0f, VignetteControler::AnimState::Cleared, 0},
    };
    for (const Case& c : cases) {
        vignette->UpdateValue(c.value);
        EXPECT_EQ(vignette->state, c.state) << c.value;
        if (c.state == VignetteControler::AnimState::Loop) {
            EXPECT_NEAR(anims->GetAnimationLength("loop"), c.loopLength, 1e-3) << c.value;
        }
    }
    EXPECT_TRUE(vignette->Cleared());
    // The last case left the vignette cleared, so it is pushed below 0.25 first; otherwise Clear
    // would have nothing to undo.
    vignette->UpdateValue(0.1f);
    vignette->Clear();
    EXPECT_TRUE(vignette->Cleared());
}

TEST(VignetteDanger, TimeUntilATipEntersTheBeamsSweep) {
    // The reach is 2 around the origin. Head on from 4 at speed 1 there are 4 - 2 = 2 s left. The
    // grazing tip runs 1.2 off the axis and meets the circle at x = sqrt(4 - 1.44) = 1.6, while an
    // offset of 3 misses it.
    struct Case {
        const char* name;
        engine::Vec2 tip, velocity;
        float seconds;  // negative: never
    } cases[] = {
        {"straight in", {4, 0}, {-1, 0}, 2},
        {"twice as fast", {4, 0}, {-2, 0}, 1},
        {"already within reach", {1, 0}, {-1, 0}, 0},
        {"moving away", {4, 0}, {1, 0}, -1},
        {"passing wide", {4, 3}, {-1, 0}, -1},
        {"grazing past", {4, 1.2f}, {-1, 0}, 4 - 1.6f},
        {"standing still", {4, 0}, {0, 0}, -1},
    };
    for (const Case& c : cases) {
        const float t = VignetteDanger::TimeToReach(c.tip, c.velocity, {0, 0}, 2);
        // Any negative result means the tip does not arrive, so the sign alone is compared.
        if (c.seconds < 0)
            EXPECT_LT(t, 0) << c.name;
        else
            EXPECT_NEAR(t, c.seconds, 1e-4) << c.name;
    }
}

}  // namespace
