// Colour helpers shared by sprites, texts and effects: the four stock colours,
// alpha and colour fades, and a value-to-factor mapping.
//
// Fades are routines: the caller starts the returned routine on one of its own
// components (component.StartRoutine(...)). They work on anything drawn with one
// tint: the given component when it implements engine::Colored, otherwise the
// first Colored component on the same object. Each frame they add rate × scaled
// frame time to their own running colour and write it back, so a time scale of 0
// freezes them, the last step may overshoot by up to one frame's change (drawing
// clamps), and several fades on one target each write their own colour. A fade
// ends early, silently, when its target is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace ZUM::Utils::UsefulMethods {

inline constexpr engine::Color whiteSolid{1, 1, 1, 1};
inline constexpr engine::Color blackSolid{0, 0, 0, 1};
inline constexpr engine::Color blackTransparent{0, 0, 0, 0};
inline constexpr engine::Color whiteTransparent{1, 1, 1, 0};

/// Every alpha fade lasts this long (seconds of scaled game time).
inline constexpr float ALPHA_FADE_SECONDS = 0.7f;

/// Fades only the alpha towards toColor.a; red, green and blue keep the target's
/// current values. Always lasts ALPHA_FADE_SECONDS: secondsOfChanging is accepted
/// for the callers' sake and has no effect.
engine::Routine ChangeAlphaGradually(engine::Component& component, engine::Color toColor,
                                     float secondsOfChanging);

/// Fades all four channels to toColor over secondsOfChanging seconds of scaled
/// game time. A duration of 0 or less sets toColor at once.
engine::Routine ChangeColorGradually(engine::Component& component, engine::Color toColor,
                                     float secondsOfChanging);

/// baseColor with its alpha replaced.
constexpr engine::Color GetColorWithDifferentAlpha(engine::Color baseColor, float destAlpha) {
    baseColor.a = destAlpha;
    return baseColor;
}

/// 1 at or above max, 0 at or below min, linear between.
constexpr float valueAsFactor(float value, float min, float max) {
    if (value >= max) return 1.0f;
    if (value <= min) return 0.0f;
    return (value - min) / (max - min);
}

}  // namespace ZUM::Utils::UsefulMethods
