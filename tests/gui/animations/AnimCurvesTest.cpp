/*
 * Checks the easing math behind the UI animations without an engine or frames: the curves by
 * themselves, and the interpolation functions that choose a curve for each axis. Expected values
 * are worked numbers or come from a second copy of the spring formula kept in this test, so a
 * changed constant in the curve must be changed here too. Movement curves lead from a start to a
 * target, while post-movement curves give an offset around a fixed place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "gui/animations/AnimCurves.h"
#include "gui/animations/UiAnimations.h"

using Gui::AnimFunc;
using Gui::UiAnimations;
namespace Curves = Gui::AnimCurves;

namespace {

// Spring(0, d, 0.5): the wobble of d at u = (0.5 − 0.333) / 0.667.
float SpringHalf(float d) {
    // The spring reaches its target at t = 0.333 and wobbles for the rest, so u rescales that rest
    // to 0..1. Here u is about 0.25, the sine 0.908 and the exponential 3.50, which gives 1.104 ×
    // d, or 11.04 for d = 10.
    const float u = (0.5f - 0.333f) / (1 - 0.333f);
    return d + d * 0.4f * std::sin(8 * u) / std::exp(5 * u);
}

constexpr float S = 0.5f;  // smooth step at t = 0.5 is 0.5 as well

struct VectorCase {
    AnimFunc f;
    // Expected fraction of the way at t = 0.5 per axis: 'l' linear, 's' smooth, 'p' spring.
    const char* axes;
};

}  // namespace

// Every function at t = 0, 0.5 and 1 from (0, 0, 0) to (10, 20, 30), per component.
TEST(UiAnimationsInterpolate, VectorTableAtStartMiddleAndEnd) {
    // A post-movement function given to the plain Interpolate still travels, as a smooth step on
    // all three axes. Its wobble is tested separately through InterpolatePostMovement.
    const VectorCase cases[] = {
        {AnimFunc::linear, "lll"},
        {AnimFunc::smoothStep, "sss"},
        {AnimFunc::springX, "pss"},
        {AnimFunc::springY, "sps"},
        {AnimFunc::springXY, "pps"},
        {AnimFunc::springXPostMovement, "sss"},
        {AnimFunc::springYPostMovement, "sss"},
        {AnimFunc::springXYPostMovement, "sss"},
        {AnimFunc::springZ, "ssp"},
        {AnimFunc::springZPostMovement, "sss"},
    };
    const engine::Vec3 from{0, 0, 0}, to{10, 20, 30};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.f));
        EXPECT_EQ(UiAnimations::Interpolate(from, to, 0, c.f), from);
        EXPECT_EQ(UiAnimations::Interpolate(from, to, 1, c.f), to);
        const engine::Vec3 mid = UiAnimations::Interpolate(from, to, 0.5f, c.f);
        const float got[] = {mid.x, mid.y, mid.z};
        const float target[] = {to.x, to.y, to.z};
        for (int axis = 0; axis < 3; ++axis) {
            const float expected =
                c.axes[axis] == 'p' ? SpringHalf(target[axis]) : target[axis] * S;
            EXPECT_NEAR(got[axis], expected, 1e-4f) << "axis " << axis;
        }
    }
}

TEST(UiAnimationsInterpolate, FloatUsesSmoothStepSpringXAndLinearOtherwise) {
    EXPECT_FLOAT_EQ(UiAnimations::Interpolate(0, 10, 0.25f, AnimFunc::linear), 2.5f);
    // Smooth step is t² × (3 − 2t): 0.0625 × 2.5 = 0.15625 of the way.
    EXPECT_FLOAT_EQ(UiAnimations::Interpolate(0, 10, 0.25f, AnimFunc::smoothStep), 1.5625f);
    EXPECT_NEAR(UiAnimations::Interpolate(0, 10, 0.5f, AnimFunc::springX), SpringHalf(10), 1e-4f);
    // A single number has no axis to choose a curve by, so these fall back to linear, even the
    // post-movement functions that the vector overload treats as smooth step.
    for (AnimFunc f : {AnimFunc::springY, AnimFunc::springXY, AnimFunc::springZ,
                       AnimFunc::springXPostMovement, AnimFunc::springZPostMovement})
        EXPECT_FLOAT_EQ(UiAnimations::Interpolate(0, 10, 0.25f, f), 2.5f) << static_cast<int>(f);
    // Linear clamps: a late step never passes the target.
    EXPECT_FLOAT_EQ(UiAnimations::Interpolate(0, 10, 1.5f, AnimFunc::linear), 10);
}

TEST(UiAnimationsInterpolate, SpringReachesTheTargetAtAThirdOvershootsAndSettles) {
    // The rise follows a smooth step: at 0.3 it is 0.09 × 2.4 = 0.216 of the way.
    EXPECT_NEAR(Curves::Spring(0, 10, 0.1f), 2.16f, 1e-4f);
    EXPECT_FLOAT_EQ(Curves::Spring(0, 10, 0.333f), 10);
    EXPECT_NEAR(Curves::Spring(0, 10, 0.5f), 11.04f, 0.01f);
    // The wobble formula alone would leave about 10.027 at t = 1, so the exact 10 depends on the
    // end being handled separately.
    EXPECT_EQ(Curves::Spring(0, 10, 1), 10);
    EXPECT_EQ(Curves::Spring(0, 10, 3), 10);

    float peak = 0;
    for (float t = 0.333f; t < 1; t += 0.001f) peak = std::max(peak, Curves::Spring(0, 10, t));
    EXPECT_GT(peak, 10.5f) << "overshoots in the direction of travel";
    EXPECT_LT(peak, 12.0f);
    EXPECT_NEAR(Curves::Spring(0, 10, 0.99f), 10, 0.05f) << "settles before the end";
    // Travel downwards overshoots downwards.
    EXPECT_LT(Curves::Spring(10, 0, 0.5f), 0);
}

TEST(UiAnimationsInterpolate, WobbleStartsAtZeroAndDiesDown) {
    EXPECT_EQ(Curves::SpringPostMovement(50, 0), 0);
    EXPECT_NEAR(Curves::SpringPostMovement(50, 1), 0, 0.2f);
    EXPECT_GT(std::abs(Curves::SpringPostMovement(50, 0.15f)), 5.0f) << "it does wobble";
}

TEST(UiAnimationsInterpolate, PostMovementWobblesTheNamedAxesAndNeverZ) {
    // The size of 30 on z is there so that a wobble on that axis would show.
    const engine::Vec3 place{1, 2, 3}, size{10, 20, 30};
    const float t = 0.2f;
    const float wx = Curves::SpringPostMovement(10, t), wy = Curves::SpringPostMovement(20, t);
    using F = AnimFunc;
    EXPECT_EQ(UiAnimations::InterpolatePostMovement(place, t, F::springXPostMovement, size),
              (engine::Vec3{1 + wx, 2, 3}));
    EXPECT_EQ(UiAnimations::InterpolatePostMovement(place, t, F::springYPostMovement, size),
              (engine::Vec3{1, 2 + wy, 3}));
    EXPECT_EQ(UiAnimations::InterpolatePostMovement(place, t, F::springXYPostMovement, size),
              (engine::Vec3{1 + wx, 2 + wy, 3}));
    // springZPostMovement wobbles x and y, with the same result as springXYPostMovement.
    EXPECT_EQ(UiAnimations::InterpolatePostMovement(place, t, F::springZPostMovement, size),
              (engine::Vec3{1 + wx, 2 + wy, 3}));
    EXPECT_EQ(UiAnimations::InterpolatePostMovement(place, 0, F::springXYPostMovement, size),
              place);
    EXPECT_THROW(UiAnimations::InterpolatePostMovement(place, t, F::springX, size),
                 std::invalid_argument);
}

TEST(UiAnimationsInterpolate, PostMovementFunctionsAreExactlyFiveSixSevenAndNine) {
    // 8 lies between accepted values, so a plain range check would not be enough.
    for (std::int32_t v = 0; v <= 9; ++v)
        EXPECT_EQ(UiAnimations::IsPostMovementFunction(v), v == 5 || v == 6 || v == 7 || v == 9)
            << v;
}

TEST(UiAnimationsInterpolate, UnclampedLerpGoesPastTheTargetPerAxisAndKeepsZ) {
    // x is 0 + 10 × 2 = 20 and y is 10 + 10 × 0.5 = 15; z comes from the start, as the target has
    // two components.
    EXPECT_EQ(UiAnimations::Vector3LerpUnclamped({0, 10, 7}, {10, 20}, {2, 0.5f}),
              (engine::Vec3{20, 15, 7}));
}
