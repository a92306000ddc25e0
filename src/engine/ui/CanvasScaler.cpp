/*
 * Computes the UI scale by blending the width and height ratios of screen to reference as
 * logarithms, weighted by match.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

namespace engine {

float CanvasScaler::ScaleFactor() const {
    const Screen& screen = GetEngine().Service<Screen>();
    return ScaleFactorFor(static_cast<float>(screen.width), static_cast<float>(screen.height),
                          reference_, match_);
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight, Vec2 reference,
                                   float match) {
    // A reference or screen side of 0 would give log(0): that side then does not scale.
    const auto logRatio = [](float screen, float ref) {
        return screen > 0 && ref > 0 ? std::log2(screen / ref) : 0.0f;
    };
    const float m = std::clamp(match, 0.0f, 1.0f);
    const float logWidth = logRatio(screenWidth, reference.x);
    const float logHeight = logRatio(screenHeight, reference.y);
    // A 3840 x 1080 screen against 1920 x 1080 has logs 1 and 0: match 0 gives 2, match 1 gives 1,
    // and 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

}  // namespace engine
