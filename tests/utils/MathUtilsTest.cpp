/*
 * Checks the numeric, vector, random, text and camera helpers, mostly through tables of inputs
 * with expected results. The tables concentrate on the edges: ties, negative operands, the limits
 * of int, NaN and infinity. Pure functions are called directly, whereas the random helpers need an
 * engine::Engine alive in the test. The camera tests share a fixture that builds a scene with a
 * fixed screen size, camera position and orthographic size, from which the expected world
 * coordinates follow.
 */
#include "utils/MathUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

using namespace ZUM::Utils;

TEST(MathUtils, Round2decRoundsTiesToTheEvenNeighbour) {
    struct Case {
        float x, expected;
    };
    const Case cases[] = {
        {2.345f, 2.34f},    // 234.5 -> 234 (down to even)
        {2.355f, 2.36f},    // 235.5 -> 236 (up to even)
        {0.125f, 0.12f},    // an exact binary tie, down
        {0.375f, 0.38f},    // an exact binary tie, up
        {-0.125f, -0.12f},  // ties are symmetric about 0
        {1.234f, 1.23f},   {1.236f, 1.24f}, {100.0f, 100.0f}, {0.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MathUtils::Round2dec(c.x), c.expected) << c.x;
    // Doubles go through the same tie rule: 0.125 is exactly 12.5 hundredths and goes to 12, while
    // 0.375 is 37.5 and goes to 38.
    EXPECT_DOUBLE_EQ(MathUtils::Round2dec(0.125), 0.12);
    EXPECT_DOUBLE_EQ(MathUtils::Round2dec(0.375), 0.38);
}

TEST(MathUtils, Round6decKeepsSixDecimals) {
    EXPECT_DOUBLE_EQ(MathUtils::Round6dec(3.14159265358979), 3.141593);
    // In millionths this is -2000000.4, which rounds to -2000000, so the seventh decimal
    // disappears.
    EXPECT_DOUBLE_EQ(MathUtils::Round6dec(-2.0000004), -2.0);
    EXPECT_FLOAT_EQ(MathUtils::Round6dec(0.1234567f), 0.123457f);
}

TEST(MathUtils, IsAlmostEqualUsesAMillionthStrictly) {
    EXPECT_TRUE(MathUtils::IsAlmostEqual(1.0f, 1.0f));
    EXPECT_TRUE(MathUtils::IsAlmostEqual(0.0f, 0.0000009f));
    EXPECT_FALSE(MathUtils::IsAlmostEqual(0.0f, 0.000002f));
    // The smaller operand comes first here, so a comparison that forgot the absolute value would
    // see a negative difference and wrongly pass.
    EXPECT_FALSE(MathUtils::IsAlmostEqual(-0.000002f, 0.0f));
}

TEST(MathUtils, LerpClampsT) {
    EXPECT_FLOAT_EQ(MathUtils::Lerp(2, 4, 0.5f), 3);
    // t = -1 is treated as 0 and t = 2 on the next line as 1, so the result stays between the two
    // ends.
    EXPECT_FLOAT_EQ(MathUtils::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(MathUtils::Lerp(2, 4, 2), 4);
    // The ends may be in descending order: 4 + (2 - 4) * 0.25 = 3.5.
    EXPECT_FLOAT_EQ(MathUtils::Lerp(4, 2, 0.25f), 3.5f);
}

TEST(MathUtils, ModIsNeverNegativeForPositiveDivisors) {
    struct Case {
        int x, n, expected;
    };
    // C++ % keeps the sign of the dividend: INT_MIN % 7 is -2, which must become -2 + 7 = 5. The
    // INT_MAX divisors guard against overflow, since adding n to a remainder of 3 before reducing
    // again would not fit in an int.
    const Case cases[] = {
        {-1, 5, 4},      {7, 5, 2},       {0, 5, 0},
        {-5, 5, 0},      {-6, 5, 4},      {INT_MIN, 7, 5},
        {INT_MAX, 2, 1}, {3, INT_MAX, 3}, {-1, INT_MAX, INT_MAX - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathUtils::mod(c.x, c.n), c.expected) << c.x << " mod " << c.n;
    // The float overload follows the same rule: -0.5 is lifted by one divisor to 1.5.
    EXPECT_FLOAT_EQ(MathUtils::mod(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(MathUtils::mod(370.0f, 360.0f), 10.0f);
}

TEST(MathUtils, VectorUpdatesReplaceOneCoordinate) {
    const engine::Vec3 v{1, 2, 3};
    EXPECT_EQ(MathUtils::UpdateVec3X(v, 9), (engine::Vec3{9, 2, 3}));
    EXPECT_EQ(MathUtils::UpdateVec3Y(v, 9), (engine::Vec3{1, 9, 3}));
    EXPECT_EQ(MathUtils::UpdateVec3Z(v, 9), (engine::Vec3{1, 2, 9}));
    EXPECT_EQ(MathUtils::UpdateVec2X({1, 2}, 9), (engine::Vec2{9, 2}));
    EXPECT_EQ(MathUtils::UpdateVec2Y({1, 2}, 9), (engine::Vec2{1, 9}));
}

TEST(MathUtils, RotateVector2TurnsCounterClockwise) {
    struct Case {
        engine::Vec2 v;
        float degrees;
        engine::Vec2 expected;
    };
    // Positive degrees turn from the x axis towards the y axis, so {1, 0} at 90 gives {0, 1} and
    // {0, 1} gives {-1, 0}. The comparison has a tolerance because the sine and cosine of such
    // angles are not exact in floating point.
    const Case cases[] = {
        {{1, 0}, 90, {0, 1}},  {{1, 0}, -90, {0, -1}}, {{1, 2}, 180, {-1, -2}},
        {{0, 1}, 90, {-1, 0}}, {{3, 4}, 0, {3, 4}},    {{1, 0}, 45, {0.7071068f, 0.7071068f}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 r = MathUtils::RotateVector2(c.v, c.degrees);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.degrees;
    }
}

TEST(MathUtils, RandomVectorsAndSignsComeFromTheEngineSource) {
    engine::Engine e;
    std::set<int> signs;
    // One loop serves two checks: each vector must have length 1 and no negative coordinate, and
    // 200 even draws would practically never yield a single sign.
    for (int i = 0; i < 200; ++i) {
        const engine::Vec2 v = MathUtils::GetRandomNormalizedVector2();
        EXPECT_NEAR(v.Length(), 1.0f, 1e-5f);
        EXPECT_GE(v.x, 0.0f);
        EXPECT_GE(v.y, 0.0f);
        signs.insert(MathUtils::RandomSign());
    }
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
}

TEST(MathUtils, IsInRangeIncludesBothEnds) {
    EXPECT_TRUE(MathUtils::IsInRange(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(MathUtils::IsInRange(2.0f, 1.0f, 2.0f));
    EXPECT_FALSE(MathUtils::IsInRange(2.5f, 1.0f, 2.0f));
    EXPECT_FALSE(MathUtils::IsInRange(0, 1, 2));
}

TEST(MathUtils, FloatToIntRoundingCeilingAndFloor) {
    struct Case {
        float value;
        int round, ceil, floor;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Rounding sends ties to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Casting a float
    // outside the range of int, or NaN, is undefined behaviour in C++, so the helpers must
    // saturate at INT_MAX or INT_MIN and turn NaN into 0.
    const Case cases[] = {
        {2.5f, 2, 3, 2},
        {3.5f, 4, 4, 3},
        {-2.5f, -2, -2, -3},
        {-1.4f, -1, -1, -2},
        {0.0f, 0, 0, 0},
        {1e20f, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN},
        {nan, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtils::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(MathUtils::CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(MathUtils::FloorToInt(c.value), c.floor) << c.value;
    }
}

TEST(MathUtils, ToGuiStringShowsOneDecimalWithGroupSeparators) {
    struct Case {
        float value;
        const char* expected;
    };
    // Rounding comes before grouping: 999.96 becomes 1000.0 and only then gains its separator.
    // Ties move away from zero here, unlike in Round2dec.
    const Case cases[] = {
        {0.0f, "0.0"},
        {1234.5f, "1,234.5"},
        {1234567.0f, "1,234,567.0"},
        {-1234.56f, "-1,234.6"},
        {999.96f, "1,000.0"},
        {100.0f, "100.0"},
        {12.0f, "12.0"},
        {0.25f, "0.3"},  // an exact half rounds away from zero
        {-0.25f, "-0.3"},
        {-0.04f, "0.0"},  // rounds to zero: no sign
        {0.05f, "0.1"},   // 0.05f is stored a little above 0.05
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(MathUtils::ToGuiString(c.value), c.expected) << c.value;
}

}  // namespace

namespace camera_functions {

using namespace ZUM::Utils;

// The engine member must stay declared before camera, because members are initialised in
// declaration order and camera's initialiser uses the engine's scene.
struct CameraScene : ::testing::Test {
    engine::Engine engine;
    engine::Camera& camera =
        engine.GetScene().CreateObject("Main Camera").AddComponent<engine::Camera>();
    CameraScene() {
        engine.Service<engine::Screen>().Resize(1080, 1920);
        camera.Object().SetPosition({3, -2, -10});
        // The orthographic size is half the visible height, so 8 shows 16 units; at 1080 by 1920
        // the width is 9 units.
        camera.SetOrthographicSize(8);
        engine.GetScene().Load();
    }
};

TEST_F(CameraScene, ScreenToWorldPositionMapsPixelsToTheCameraView) {
    struct Case {
        engine::Vec2 pixel, world;
    };
    // 1920 px cover 16 units: 120 px per unit, the screen centre is the camera position.
    const Case cases[] = {
        {{540, 960}, {3, -2}},
        {{0, 0}, {3 - 4.5f, -2 - 8}},
        {{1080, 1920}, {3 + 4.5f, -2 + 8}},
        {{660, 960}, {4, -2}},
    };
    // The pixel {660, 960} lies 120 px right of the centre, which is one unit, so x = 3 + 1 = 4.
    // The corner {0, 0} lies 4.5 units left and 8 below.
    for (const Case& c : cases) {
        const engine::Vec2 w = MathUtils::ScreenToWorldPosition(c.pixel, camera);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-4f) << c.pixel.x << "," << c.pixel.y;
    }
}

TEST_F(CameraScene, OrthographicBoundsFollowTheScreenAspectAndSize) {
    const MathUtils::Bounds b = MathUtils::GetOrthographicBounds(camera);
    EXPECT_EQ(b.center, (engine::Vec3{3, -2, -10}));
    EXPECT_FLOAT_EQ(b.size.x, 1080.0f / 1920.0f * 16);
    EXPECT_FLOAT_EQ(b.size.y, 16);
    EXPECT_FLOAT_EQ(b.size.z, 200);
    EXPECT_FLOAT_EQ(b.Extents().z, 100);
    // The bounds must reflect the current screen on each call: the height stays 16 while the width
    // grows from 9 to about 28.4.
    engine.Service<engine::Screen>().Resize(1920, 1080);
    EXPECT_FLOAT_EQ(MathUtils::GetOrthographicBounds(camera).size.x, 1920.0f / 1080.0f * 16);
}

}  // namespace camera_functions
