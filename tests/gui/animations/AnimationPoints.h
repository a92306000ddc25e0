// Animation points for the UI animation tests: one channel each (move towards
// an object, scale, fade, turn), with a duration and an interpolation.
#pragma once

#include "engine/core/GameObject.h"
#include "gui/animations/AnimationPoint.h"

namespace animtest {

inline Gui::AnimationPoint Move(engine::GameObject* to, float time,
                                Gui::AnimFunc f = Gui::AnimFunc::linear) {
    Gui::AnimationPoint p;
    p.movementAnimation = true;
    p.destinationObject = to;
    p.time = time;
    p.animFunctionType = f;
    return p;
}
inline Gui::AnimationPoint Scale(float factor, float time,
                                 Gui::AnimFunc f = Gui::AnimFunc::linear) {
    Gui::AnimationPoint p;
    p.scaleAnimation = true;
    p.scaleMultiplier = {factor, factor};
    p.time = time;
    p.animFunctionType = f;
    return p;
}
inline Gui::AnimationPoint Fade(float alpha, float time) {
    Gui::AnimationPoint p;
    p.alphaAnimation = true;
    p.alpha = alpha;
    p.time = time;
    return p;
}
inline Gui::AnimationPoint Turn(float degrees, float time,
                                Gui::AnimFunc f = Gui::AnimFunc::linear) {
    Gui::AnimationPoint p;
    p.rotationAnimation = true;
    p.rotation = degrees;
    p.time = time;
    p.animFunctionType = f;
    return p;
}

}  // namespace animtest
