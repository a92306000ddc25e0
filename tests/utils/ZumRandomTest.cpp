/*
 * Tests the random draws and plane geometry of ZumRandom against fixed expectations. Tests that
 * draw random values construct an Engine first and keep it alive while drawing; those for
 * containment, segment crossing and orientation need none. Containment is checked on known points
 * first, then serves as the judge of whether random polygon points land inside. Where a result
 * depends on chance, the test repeats the draw many times and sets a bound loose enough that
 * ordinary luck stays within it.
 */
#include "utils/ZumRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Engine.h"

namespace {

using namespace ZUM::Utils;
using engine::Vec2;

// Builds a fresh engine on each call, so the sequence starts from the seed again. The three kinds
// of draw are interleaved, so one kind consuming a different amount of randomness would shift the
// values after it.
std::vector<float> Draws(std::uint64_t seed) {
    engine::Engine e(engine::EngineConfig{seed});
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(ZumRandom::Value());
        out.push_back(ZumRandom::Range(-5.0f, 5.0f));
        out.push_back(static_cast<float>(ZumRandom::Range(0, 1000)));
    }
    return out;
}

TEST(ZumRandom, ASeedReplaysEveryDraw) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(ZumRandom, IntegerRangeExcludesMax) {
    engine::Engine e;
    std::set<int> seen;
    // Over 300 draws, a set equal to {0, 1, 2} shows both that each value turns up and that 3
    // never did.
    for (int i = 0; i < 300; ++i) seen.insert(ZumRandom::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty range gives back its minimum.
    EXPECT_EQ(ZumRandom::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = ZumRandom::Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
    }
}

TEST(ZumRandom, CheckValueEdges) {
    engine::Engine e;
    int passesAtOne = 0, passesAtZero = 0, passesBelowZero = 0, passesAtHalf = 0;
    constexpr int N = 2000;
    for (int i = 0; i < N; ++i) {
        passesAtOne += ZumRandom::CheckValue(1.0f);
        passesAtZero += ZumRandom::CheckValue(0.0f);  // only a draw of exactly 0 passes
        passesBelowZero += ZumRandom::CheckValue(-0.1f);
        passesAtHalf += ZumRandom::CheckValue(0.5f);
    }
    EXPECT_EQ(passesAtOne, N);
    EXPECT_EQ(passesAtZero, 0);
    EXPECT_EQ(passesBelowZero, 0);
    // About 1000 of the 2000 draws should pass, with a standard deviation near 22, so a margin of
    // 150 is more than six deviations wide.
    EXPECT_GT(passesAtHalf, N / 2 - 150);
    EXPECT_LT(passesAtHalf, N / 2 + 150);
}

// Corners are listed in order without repeating the first; the closing edge from (0, 1) to (0, 0)
// is implied.
const std::vector<Vec2> UNIT_SQUARE{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// A "U": two arms joined at the bottom, with a notch from (1, 1) to (2, 3).
const std::vector<Vec2> U_SHAPE{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(ZumRandom, IsInsideEvenOddWithPointsOnEdgesInside) {
    struct Case {
        const char* what;
        std::vector<Vec2> polygon;
        Vec2 point;
        bool inside;
    };
    // From (1, 1) a ray to the right meets only the corner (2, 1), which two edges share. Counting
    // it twice would make the point outside. From (-1, 1) the ray crosses the left edge and then
    // that corner, two crossings, so outside.
    const std::vector<Vec2> triangle{{0, 0}, {2, 1}, {0, 2}};
    const Case cases[] = {
        {"centre of the square", UNIT_SQUARE, {0.5f, 0.5f}, true},
        {"right of the square", UNIT_SQUARE, {1.5f, 0.5f}, false},
        {"left of the square", UNIT_SQUARE, {-0.5f, 0.5f}, false},
        {"on the bottom edge", UNIT_SQUARE, {0.5f, 0}, true},
        {"on the right edge", UNIT_SQUARE, {1, 0.25f}, true},
        {"on a corner", UNIT_SQUARE, {1, 1}, true},
        {"in line with the bottom edge, outside", UNIT_SQUARE, {-0.5f, 0}, false},
        {"above the square", UNIT_SQUARE, {0.5f, 1.5f}, false},
        {"ray through a vertex", triangle, {1, 1}, true},
        {"ray through a vertex, outside", triangle, {-1, 1}, false},
        {"left arm, level with the notch floor", U_SHAPE, {0.5f, 1}, true},
        {"on the notch floor", U_SHAPE, {1.5f, 1}, true},
        {"in the notch", U_SHAPE, {1.5f, 2}, false},
        {"right arm", U_SHAPE, {2.5f, 2}, true},
        {"two vertices", {{0, 0}, {1, 1}}, {0.5f, 0.5f}, false},
        {"no vertices", {}, {0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZumRandom::IsInside(c.polygon, c.point), c.inside) << c.what;
}

TEST(ZumRandom, DoIntersectMeetsCrossingTouchingAndOverlappingSegments) {
    struct Case {
        const char* what;
        Vec2 p1, q1, p2, q2;
        bool meet;
    };
    // In the last row the lines y = x and x + y = 3 meet at (1.5, 1.5), which lies past the end of
    // both segments.
    const Case cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false},
        {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false},
        {"touching at an end", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true},
        {"T junction", {0, 0}, {2, 0}, {1, 0}, {1, 2}, true},
        {"would cross if longer", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZumRandom::DoIntersect(c.p1, c.q1, c.p2, c.q2), c.meet) << c.what;
        // The answer must not depend on which segment is given first.
        EXPECT_EQ(ZumRandom::DoIntersect(c.p2, c.q2, c.p1, c.q1), c.meet) << c.what << " swapped";
    }
    EXPECT_EQ(ZumRandom::Orientation({0, 0}, {1, 1}, {2, 2}), 0);
    EXPECT_EQ(ZumRandom::Orientation({0, 0}, {1, 1}, {2, 0}), 1);  // clockwise turn
    // A counter-clockwise turn, with y pointing up.
    EXPECT_EQ(ZumRandom::Orientation({0, 0}, {1, 1}, {0, 2}), 2);
}

TEST(ZumRandom, PolygonPointWithFewerThanThreeVerticesIsTheOrigin) {
    engine::Engine e;
    // Both vertices lie away from the origin, so returning either of them, or a point between
    // them, would fail.
    EXPECT_EQ(ZumRandom::RandomPointInArea(std::vector<Vec2>{{3, 3}, {5, 4}}), (Vec2{0, 0}));
    EXPECT_EQ(ZumRandom::RandomPointInArea(std::vector<Vec2>{}), (Vec2{0, 0}));
}

TEST(ZumRandom, PolygonPointsLieInsideAConvexPolygon) {
    engine::Engine e;
    // In a convex polygon a triangle between any corners stays inside, so every draw must pass.
    const std::vector<Vec2> hexagon{{2, 0},  {1, 1.7f},   {-1, 1.7f},
                                    {-2, 0}, {-1, -1.7f}, {1, -1.7f}};
    for (int i = 0; i < 300; ++i)
        EXPECT_TRUE(ZumRandom::IsInside(hexagon, ZumRandom::RandomPointInArea(hexagon)));
}

TEST(ZumRandom, PolygonPointsInAConcavePolygonMostlyLandInside) {
    engine::Engine e;
    // A triangle between corners of the U can span the notch, so some misses are allowed: more
    // than 450 of 500 must land inside.
    int inside = 0;
    constexpr int N = 500;
    for (int i = 0; i < N; ++i)
        inside += ZumRandom::IsInside(U_SHAPE, ZumRandom::RandomPointInArea(U_SHAPE));
    // Up to six triangles per call; only a run of six misses gives a point outside.
    EXPECT_GT(inside, N * 9 / 10);
}

TEST(ZumRandom, ShapePointRetriesUpToSixDrawsInTheBounds) {
    engine::Engine e;
    // Centre and half-size: x runs from 8 to 12 and y from 19 to 21.
    const AreaBounds bounds{{10, 20}, {2, 1}};
    int calls = 0;
    // With every draw rejected the call still returns a point within the bounds, not an error.
    const engine::Vec3 never = ZumRandom::RandomPointInArea(bounds, [&](Vec2) {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 6);
    EXPECT_GE(never.x, 8.0f);
    EXPECT_LE(never.x, 12.0f);
    EXPECT_GE(never.y, 19.0f);
    EXPECT_LE(never.y, 21.0f);
    EXPECT_EQ(never.z, 0.0f);

    calls = 0;
    // Accepting the third draw ends the retries at once.
    ZumRandom::RandomPointInArea(bounds, [&](Vec2) { return ++calls == 3; });
    EXPECT_EQ(calls, 3);
}

TEST(ZumRandom, ShapePointUsesTheShapesOwnTest) {
    struct Disc : Area2D {
        // The 2 by 2 box around the unit disc, from which candidates are drawn before Contains
        // judges them.
        AreaBounds Bounds() const override { return {{0, 0}, {1, 1}}; }
        bool Contains(Vec2 p) const override { return p.Length() <= 1; }
    } disc;
    engine::Engine e;
    int inside = 0;
    for (int i = 0; i < 200; ++i) inside += ZumRandom::RandomPointInArea(disc).xy().Length() <= 1;
    // A miss needs six draws in the corners in a row: (1 - pi/4)^6, about 1 in 10,000.
    EXPECT_GE(inside, 198);
}

}  // namespace
