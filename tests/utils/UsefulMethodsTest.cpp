#include "utils/UsefulMethods.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TintedComponent.h"

namespace {

using namespace ZUM::Utils;
using engine::Color;
using testing_support::PlainComponent;
using testing_support::TintedComponent;

constexpr double FRAME = 1.0 / 60;

// One object carrying a tinted component and a plain host for the routines, with one
// frame already run so that the first (synchronous) step sees a 1/60 s frame time.
struct FadeFixture : ::testing::Test {
    engine::Engine engine;
    engine::GameObject& object = engine.GetScene().CreateObject("faded");
    TintedComponent& tinted = object.AddComponent<TintedComponent>();
    PlainComponent& host = object.AddComponent<PlainComponent>();

    FadeFixture() {
        engine.GetScene().Load();
        engine.RunFrame(FRAME);
    }

    // Frames run until the routine has ended (bounded), counting its steps.
    int RunToEnd(engine::RoutineHandle& handle, int limit = 2000) {
        int frames = 0;
        while (handle.Running() && frames < limit) {
            engine.RunFrame(FRAME);
            ++frames;
        }
        return frames;
    }
};

using AlphaFade = FadeFixture;

TEST_F(AlphaFade, AlwaysTakesSevenTenthsOfASecondAndKeepsRgb) {
    tinted.color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto handle =
        host.StartRoutine(UsefulMethods::ChangeAlphaGradually(tinted, Color{1, 0, 0, 0}, 3.0f));
    // 0.7 s at 60 fps is 42 steps; the first ran at start.
    for (int i = 0; i < 41; ++i) engine.RunFrame(FRAME);
    const float oneFrame = 1.0f / 42;
    EXPECT_NEAR(tinted.color.a, 0.0f, oneFrame + 1e-4f);
    RunToEnd(handle);
    EXPECT_FALSE(handle.Running());
    // Ends within one frame's change past the target, unclamped, with RGB untouched.
    EXPECT_LE(tinted.color.a, 1e-4f);
    EXPECT_GE(tinted.color.a, -oneFrame - 1e-4f);
    EXPECT_EQ(tinted.color.r, 0.2f);
    EXPECT_EQ(tinted.color.g, 0.4f);
    EXPECT_EQ(tinted.color.b, 0.6f);
    const Color final = tinted.color;
    for (int i = 0; i < 10; ++i) engine.RunFrame(FRAME);
    EXPECT_EQ(tinted.color, final);
}

TEST_F(AlphaFade, MakesNoProgressAtTimeScaleZeroAndResumesAfter) {
    engine.Settings().timeScale = 0;
    engine.RunFrame(FRAME);  // the start step now sees a frame time of 0
    auto handle =
        host.StartRoutine(UsefulMethods::ChangeAlphaGradually(tinted, Color{1, 1, 1, 0}, 0.7f));
    for (int i = 0; i < 300; ++i) engine.RunFrame(FRAME);
    EXPECT_TRUE(handle.Running());
    EXPECT_EQ(tinted.color.a, 1.0f);
    engine.Settings().timeScale = 1;
    const int frames = RunToEnd(handle);
    EXPECT_GE(frames, 42);
    EXPECT_LE(frames, 44);
    EXPECT_NEAR(tinted.color.a, 0.0f, 1.0f / 42 + 1e-4f);
}

TEST_F(AlphaFade, UsesTheColouredComponentBesideAPlainOne) {
    // Asked on the plain host: the fade finds the tinted component on the same object.
    auto handle =
        host.StartRoutine(UsefulMethods::ChangeAlphaGradually(host, Color{0, 0, 0, 0}, 1.0f));
    RunToEnd(handle);
    EXPECT_LT(tinted.color.a, 0.01f);
    EXPECT_EQ(tinted.color.r, 1.0f);
}

TEST_F(AlphaFade, WorksOnASpriteRenderer) {
    auto& sprite =
        engine.GetScene().CreateObject("frontground").AddComponent<engine::SpriteRenderer>();
    auto handle = host.StartRoutine(
        UsefulMethods::ChangeAlphaGradually(sprite, UsefulMethods::whiteTransparent, 2.0f));
    RunToEnd(handle);
    EXPECT_NEAR(sprite.GetColor().a, 0.0f, 1.0f / 42 + 1e-4f);
}

TEST_F(AlphaFade, LogsAndEndsWhenNothingOnTheObjectIsColoured) {
    auto& bare = engine.GetScene().CreateObject("bare").AddComponent<PlainComponent>();
    engine::LogCapture log;
    auto handle =
        bare.StartRoutine(UsefulMethods::ChangeAlphaGradually(bare, Color{0, 0, 0, 0}, 1.0f));
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UsefulMethods: no coloured component"), 1);
}

TEST_F(AlphaFade, EndsQuietlyWhenItsTargetIsDestroyed) {
    auto& elsewhere = engine.GetScene().CreateObject("host").AddComponent<PlainComponent>();
    auto handle = elsewhere.StartRoutine(
        UsefulMethods::ChangeAlphaGradually(tinted, Color{0, 0, 0, 0}, 1.0f));
    engine.RunFrame(FRAME);
    engine.GetScene().Destroy(tinted);
    // Its memory is freed at this frame's flush; a fade still writing to it would be caught
    // by the sanitizer build.
    engine.RunFrame(FRAME);
    engine.RunFrame(FRAME);
    EXPECT_FALSE(handle.Running());
}

TEST_F(AlphaFade, TwoFadesOnOneTargetEachWriteTheirOwnColour) {
    auto first =
        host.StartRoutine(UsefulMethods::ChangeAlphaGradually(tinted, Color{0, 0, 0, 0}, 1.0f));
    engine.RunFrame(FRAME);
    auto second =
        host.StartRoutine(UsefulMethods::ChangeAlphaGradually(tinted, Color{0, 0, 0, 1}, 1.0f));
    RunToEnd(first);
    RunToEnd(second);
    // The second started near 1 and aimed at 1, so whichever wrote last leaves its own value.
    EXPECT_NEAR(tinted.color.a, 1.0f, 0.05f);
}

using ColorFade = FadeFixture;

TEST_F(ColorFade, ToBlackOverTenSecondsTakesAboutSixHundredFramesAndEndsJustPast) {
    auto handle = host.StartRoutine(
        UsefulMethods::ChangeColorGradually(tinted, UsefulMethods::blackSolid, 10.0f));
    const int steps = 1 + RunToEnd(handle);  // the first step ran at start
    EXPECT_GE(steps, 600);
    EXPECT_LE(steps, 602);
    const float oneFrame = 1.0f / 600;
    for (float channel : {tinted.color.r, tinted.color.g, tinted.color.b}) {
        EXPECT_LE(channel, 1e-4f);
        EXPECT_GE(channel, -2 * oneFrame);
    }
    EXPECT_FLOAT_EQ(tinted.color.a, 1.0f);
}

TEST_F(ColorFade, ZeroDurationLandsOnTheTargetAtOnce) {
    const Color target{0.5f, 0.25f, 0.0f, 0.5f};
    auto handle = host.StartRoutine(UsefulMethods::ChangeColorGradually(tinted, target, 0.0f));
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(tinted.color, target);
}

TEST(UsefulMethods, ValueAsFactorClampsAndInterpolates) {
    struct Case {
        float value, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 0.5f}, {-1, 0, 10, 0}, {0, 0, 10, 0}, {10, 0, 10, 1},
        {11, 0, 10, 1},   {3, 3, 3, 1},   {2, 3, 3, 0},  {7.5f, 5, 10, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UsefulMethods::valueAsFactor(c.value, c.min, c.max), c.expected)
            << c.value << " in [" << c.min << ", " << c.max << "]";
}

TEST(UsefulMethods, ColorWithDifferentAlphaKeepsRgb) {
    EXPECT_EQ(UsefulMethods::GetColorWithDifferentAlpha(Color{0.1f, 0.2f, 0.3f, 1}, 0.25f),
              (Color{0.1f, 0.2f, 0.3f, 0.25f}));
    EXPECT_EQ(UsefulMethods::GetColorWithDifferentAlpha(UsefulMethods::whiteSolid, 0),
              UsefulMethods::whiteTransparent);
    EXPECT_EQ(UsefulMethods::GetColorWithDifferentAlpha(UsefulMethods::blackSolid, 0),
              UsefulMethods::blackTransparent);
}

}  // namespace
