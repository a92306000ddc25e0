// The burst an arrow leaves: a particle effect in the burst colour (destroyed
// after BURST_LIFETIME) and three stains turned, scaled and shifted at random.
// Gameplay arrows give the stains a random content shape "splash_0".."splash_4";
// the tutorial's arrows keep the template's.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Gameplay::ArrowBurst {

inline constexpr float BURST_LIFETIME = 2.5f;  // seconds
inline constexpr int STAINS_PER_BURST = 3;

struct Made {
    engine::GameObject* burst = nullptr;
    engine::GameObject* lastStain = nullptr;
    std::vector<engine::GameObject*> stains;  // every stain, the last one last
};

/// Bursts at `at`'s position and rotation; either template may be missing.
Made Burst(engine::GameObject& at, const engine::GameObject* burstTemplate,
           const engine::GameObject* stainTemplate, engine::Color color, bool splashShapes);

}  // namespace Gameplay::ArrowBurst
