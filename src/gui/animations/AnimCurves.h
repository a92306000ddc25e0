// Closed-form curves behind the UI animation functions. Every function is
// stateless and cheap: no curve data is sampled.
//
// t is the step value of a point (0 at its start, 1 at its end); clamp(t)
// limits it to 0...1.
#pragma once

#include <cmath>

namespace Gui::AnimCurves {

/// The spring reaches its target at this fraction of the time, then wobbles.
inline constexpr float SPRING_REACH = 0.333f;

constexpr float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

/// from + (to − from)·clamp(t).
constexpr float Linear(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// from + (to − from)·t, t not clamped.
constexpr float LinearUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// u = clamp(t); from + (to − from)·(3u² − 2u³).
constexpr float SmoothStep(float from, float to, float t) {
    const float u = Clamp01(t);
    return from + (to - from) * (u * u * (3 - 2 * u));
}

/// Where v lies between a and b, clamped to 0...1 (0 when a equals b).
constexpr float InverseLinear(float a, float b, float v) {
    return a == b ? 0 : Clamp01((v - a) / (b - a));
}

/// A damped wobble of size `distance`: 0 at t = 0, dying out towards t = 1.
inline float SpringPostMovement(float distance, float t) {
    return distance * 0.4f * std::sin(8 * t) / std::exp(5 * t);
}

/// Smooth step to `to` in the first third of the time, then an overshoot in
/// the direction of travel settling back on `to`; exactly `to` from t = 1 on.
inline float Spring(float from, float to, float t) {
    if (t >= 1) return to;
    if (t < SPRING_REACH) return SmoothStep(from, to, 3 * t);
    return to + SpringPostMovement(to - from, InverseLinear(SPRING_REACH, 1, t));
}

}  // namespace Gui::AnimCurves
