// The bot's turning choice: which point of an arrow the turning face meets
// first, and that the chosen speed strikes a shaft rather than meet a tip.
#include "app/autoplay/BeamPlanner.h"

#include <gtest/gtest.h>

namespace app::autoplay {
namespace {

/// An arrow at (x, y) flying straight at the centre, its tip 0.3 ahead.
SeenArrow Inbound(float x, float y, float speed) {
    const float d = std::sqrt(x * x + y * y);
    const engine::Vec2 u{-x / d, -y / d};
    return {{x, y}, {x + 0.3f * u.x, y + 0.3f * u.y}, {speed * u.x, speed * u.y}, 0};
}

TEST(BeamPlanner, AStillBeamMeetsAnInboundTipFirst) {
    BeamView beam;  // along x
    const Meeting m = PredictMeeting(beam, 0, Inbound(0, 3, 1.2f), PlannerLimits{});
    ASSERT_GE(m.time, 0);
    EXPECT_TRUE(m.tipFirst);
}

/// An arrow within the beam's reach above the centre, flying left with its tip ahead.
SeenArrow CrossingLeft() {
    return {{0, 1.2f}, {-0.3f, 1.2f}, {-1.2f, 0}, 0};
}

TEST(BeamPlanner, WhichPointMeetsTheFaceFollowsTheTurningDirection) {
    BeamView beam;  // along x: its arm reaches the arrow after a quarter turn either way
    // Counterclockwise the arm comes from behind the arrow (its shaft); clockwise it
    // comes from ahead of it and meets the tip.
    const Meeting ccw = PredictMeeting(beam, 6, CrossingLeft(), PlannerLimits{});
    const Meeting cw = PredictMeeting(beam, -6, CrossingLeft(), PlannerLimits{});
    ASSERT_GE(ccw.time, 0);
    ASSERT_GE(cw.time, 0);
    EXPECT_FALSE(ccw.tipFirst);
    EXPECT_TRUE(cw.tipFirst);
}

TEST(BeamPlanner, ChoosesATurnThatStrikesTheShaft) {
    BeamView beam;
    PlannerLimits limits;
    for (float current : {-limits.maxTurn, 0.0f, limits.maxTurn}) {
        const float turn = PlanTurn(beam, current, {CrossingLeft()}, limits);
        EXPECT_LE(std::abs(turn), limits.maxTurn);
        const Meeting m = PredictMeeting(beam, turn, CrossingLeft(), limits);
        EXPECT_TRUE(m.time >= 0 && !m.tipFirst) << "from " << current << " chose " << turn;
    }
}

}  // namespace
}  // namespace app::autoplay
