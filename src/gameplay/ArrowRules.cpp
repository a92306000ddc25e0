/*
 * Computes arrow settings from the mode number and the score, without any state of its own. Modes
 * are told apart by exact float comparison, which works because whole numbers and 3.5 have exact
 * float values; a mode without a branch gets the function's final return.
 */
#include "gameplay/ArrowRules.h"

#include <algorithm>

#include "gameplay/Gm.h"

namespace Gameplay::ArrowRules {

// Mode 1 with przerwa 2 and 20 points gives 2 - 0.5 = 1.5 seconds. Mode 3.5 doubles the base
// first: at 36 points, 4 - 1 = 3 seconds.
float SpawnInterval(float tryb, int score, float przerwa) {
    const float s = static_cast<float>(score);
    if (tryb == 1.0f) return przerwa - s / 40.0f;
    if (tryb == 2.0f) return przerwa - s / 38.0f;
    if (tryb == 3.0f) return przerwa - s / 36.0f;
    if (tryb == 3.5f) return 2.0f * przerwa - s / 36.0f;
    if (tryb == 4.0f) return przerwa - s / 34.0f;
    if (tryb == 5.0f) return przerwa - s * 0.03125f;
    return przerwa;
}

// Each 100 points add 1 to the speed. Mode 3.5 at 50 points with a base of 2 gives 2 - 0.4 + 0.5 =
// 2.1.
float LaunchSpeed(float tryb, int score, float basicVelocity) {
    const float bonus = static_cast<float>(score) / 100.0f;
    if (tryb == 2.0f) return basicVelocity + 0.05f + bonus;
    if (tryb == 3.0f) return basicVelocity + 0.1f + bonus;
    if (tryb == 3.5f) return basicVelocity - 0.4f + bonus;
    if (tryb == 4.0f) return basicVelocity + 0.15f + bonus;
    if (tryb == 5.0f) return basicVelocity + 0.2f + bonus;
    return basicVelocity + bonus;
}

DeflectionRange Deflection(int score) {
    return {5.0f, 20.0f - static_cast<float>(score) / 5.0f};
}

float GreyLevel(float tryb, int score) {
    if (tryb != 3.0f && tryb != 3.5f) return 1.0f;
    const float g = 1.0f - static_cast<float>(score) / static_cast<float>(Gm::pointsFor3_5);
    return std::clamp(g, 0.0f, 1.0f);
}

float RedTipAlpha(float tryb, int score) {
    // Fades linearly: 0.75 at 5 points, and 0 from 20 points on.
    if (tryb == 1.0f || tryb == 2.0f)
        return std::clamp(1.0f - static_cast<float>(score) / 20.0f, 0.0f, 1.0f);
    return 1.0f;
}

bool SpinsEveryArrow(float tryb) {
    return tryb == 4.0f;
}

}  // namespace Gameplay::ArrowRules
