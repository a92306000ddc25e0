// AnimFunc: the ten interpolation functions of a UI animation point.
//
// The values are stored in animation data, so they never change. How each
// one treats position, rotation and scale (per component) and alpha is in
// UiAnimations::Interpolate; the post-movement functions (5, 6, 7, 9) wobble
// around the start value and return to it instead of moving to a target.
#pragma once

#include <cstdint>

namespace Gui {

enum class AnimFunc : std::int32_t {
    linear = 0,
    smoothStep = 1,
    springX = 2,
    springY = 3,
    springXY = 4,
    springXPostMovement = 5,
    springYPostMovement = 6,
    springXYPostMovement = 7,
    springZ = 8,
    springZPostMovement = 9,
};

}  // namespace Gui
