// AnimationPoint and Animation: the data of UI animations (authored per
// scene; see UiAnimations for what each field means when played).
//
// A point moves, rotates, scales and fades its object over `time` seconds
// towards its targets; an Animation is a named sequence of points.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "gui/animations/AnimFunc.h"

namespace Gui {

class AnimationPoint {
  public:
    bool movementAnimation = false;
    bool scaleAnimation = false;
    bool rotationAnimation = false;
    bool alphaAnimation = false;
    /// Duration of the point, seconds.
    float time = 0;
    /// The movement target (none: reuse the last destination read by an earlier point).
    engine::Ref<engine::GameObject> destinationObject;
    AnimFunc animFunctionType = AnimFunc::linear;
    /// How far towards the destination the movement goes, per axis (1: all the way, 0: stay).
    engine::Vec2 moveMultiplier{1, 1};
    /// Target scale factors (of the origin scale); the wobble size for post-movement scaling.
    engine::Vec2 scaleMultiplier{1, 1};
    /// Target rotation about z in degrees (added to the origin); the wobble size when
    /// post-movement.
    float rotation = 0;
    float alpha = 1;
};

class Animation {
  public:
    /// The name it is played under (Animate compares it ignoring case).
    std::string animationTrigger;
    bool loopAnimation = false;
    std::vector<AnimationPoint> animationPoints;
};

}  // namespace Gui
