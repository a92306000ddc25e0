#include "app/autoplay/BeamPlanner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::autoplay {

namespace {

constexpr float TIP_REACH = 0.05f;    // world units the tip's point reaches beyond its centre
constexpr float SHAFT_REACH = 0.08f;  // half the shaft's width
constexpr float DEATH_COST = 1000.0f;
constexpr float HIT_REWARD = 5.0f;
constexpr float CHANGE_COST = 0.6f;  // per max-turn of change: a hand keeps its motion
constexpr float EFFORT_COST = 0.2f;  // per max-turn of speed

engine::Vec2 Rotated(engine::Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// Where a point of the arrow is in the beam's frame: along the bar, and across it.
struct Local {
    float along;
    float across;
};

Local InBeamFrame(engine::Vec2 q, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {q.x * c + q.y * s, -q.x * s + q.y * c};
}

/// True when the point touches the face now, or the face swept over it since `before`.
bool Meets(Local before, Local now, float halfLength, float reach) {
    if (std::abs(now.along) > halfLength + reach) return false;
    if (std::abs(now.across) <= reach) return true;
    return (before.across > 0) != (now.across > 0) && std::abs(before.along) <= halfLength + reach;
}

}  // namespace

namespace {

/// The first meeting of the arrow with one bar of the face at `offset` radians from the beam.
Meeting MeetBar(const BeamView& beam, float offset, float turn, const SeenArrow& arrow,
                const PlannerLimits& limits) {
    const engine::Vec2 tipArm{arrow.tip.x - arrow.position.x, arrow.tip.y - arrow.position.y};
    const float tipReach = beam.halfThickness + TIP_REACH;
    const float shaftReach = beam.halfThickness + SHAFT_REACH;
    Local tipBefore{}, shaftBefore{}, tailBefore{};
    for (float t = 0; t <= limits.horizon; t += limits.step) {
        const float angle = beam.angle + offset + turn * t;
        const engine::Vec2 centre{arrow.position.x + arrow.velocity.x * t,
                                  arrow.position.y + arrow.velocity.y * t};
        const engine::Vec2 arm = Rotated(tipArm, arrow.spin * t);
        const Local tip = InBeamFrame({centre.x + arm.x, centre.y + arm.y}, angle);
        const Local shaft = InBeamFrame(centre, angle);
        const Local tail = InBeamFrame({centre.x - arm.x * 0.6f, centre.y - arm.y * 0.6f}, angle);
        if (t > 0) {
            const bool tipMeets = Meets(tipBefore, tip, beam.halfLength, tipReach);
            const bool shaftMeets = Meets(shaftBefore, shaft, beam.halfLength, shaftReach) ||
                                    Meets(tailBefore, tail, beam.halfLength, shaftReach);
            if (tipMeets && !shaftMeets) return {t, true};
            if (shaftMeets && !tipMeets) return {t, false};
            if (tipMeets && shaftMeets) {
                // Both within one look: whichever was nearer the face a look ago met it first.
                const float shaftGap =
                    std::min(std::abs(shaftBefore.across), std::abs(tailBefore.across));
                return {t, std::abs(tipBefore.across) <= shaftGap};
            }
        }
        tipBefore = tip;
        shaftBefore = shaft;
        tailBefore = tail;
    }
    return {};
}

}  // namespace

Meeting PredictMeeting(const BeamView& beam, float turn, const SeenArrow& arrow,
                       const PlannerLimits& limits) {
    const Meeting bar = MeetBar(beam, 0, turn, arrow, limits);
    if (!beam.crossed) return bar;
    const Meeting across = MeetBar(beam, std::numbers::pi_v<float> / 2, turn, arrow, limits);
    if (bar.time < 0) return across;
    if (across.time < 0) return bar;
    return across.time < bar.time ? across : bar;
}

float PlanTurn(const BeamView& beam, float currentTurn, const std::vector<SeenArrow>& arrows,
               const PlannerLimits& limits) {
    const int speeds = std::max(limits.speeds, 3);
    float best = std::clamp(currentTurn, -limits.maxTurn, limits.maxTurn);
    float bestCost = INFINITY;
    for (int i = 0; i < speeds; ++i) {
        const float turn = -limits.maxTurn + 2 * limits.maxTurn * static_cast<float>(i) /
                                                 static_cast<float>(speeds - 1);
        float cost = CHANGE_COST * std::abs(turn - currentTurn) / limits.maxTurn +
                     EFFORT_COST * std::abs(turn) / limits.maxTurn;
        for (const SeenArrow& arrow : arrows) {
            const Meeting m = PredictMeeting(beam, turn, arrow, limits);
            if (m.time < 0) continue;
            if (m.tipFirst)
                cost += DEATH_COST / (1 + m.time);
            else
                cost -= HIT_REWARD / (1 + m.time);
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = turn;
        }
    }
    return best;
}

}  // namespace app::autoplay
