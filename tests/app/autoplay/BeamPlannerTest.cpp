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

TEST(BeamPlanner, ATurningBeamStrikesTheShaftOfAnArrowBesideIt) {
    BeamView beam;  // along x; the arrow lies across it at 90 degrees, already within reach
    const Meeting m = PredictMeeting(beam, 6, Inbound(0, 1.2f, 1.2f), PlannerLimits{});
    ASSERT_GE(m.time, 0);
    EXPECT_FALSE(m.tipFirst);
}

TEST(BeamPlanner, ChoosesATurnThatMeetsNoTip) {
    BeamView beam;
    const std::vector<SeenArrow> arrows = {Inbound(0, 2.5f, 1.2f), Inbound(-2, -1.5f, 1.4f)};
    PlannerLimits limits;
    const float turn = PlanTurn(beam, 0, arrows, limits);
    EXPECT_LE(std::abs(turn), limits.maxTurn);
    for (const SeenArrow& a : arrows) {
        const Meeting m = PredictMeeting(beam, turn, a, limits);
        EXPECT_FALSE(m.time >= 0 && m.tipFirst) << "turn " << turn;
    }
}

}  // namespace
}  // namespace app::autoplay
