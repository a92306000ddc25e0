// The appearance animation of a GUI element (its entering or leaving
// animation): what the element needs of it is its length and the two calls
// that pose and start it. The framework's UI animation wrapper implements it;
// tests and the sampler use small ones of their own.
//
// Prepare() puts the animated parts into their start pose at once; Trigger()
// starts the animation. AnimTimeLength() is its length in seconds of real
// (unscaled) time: the element waits by this length, not by watching the
// animation, so the GUI goes on even if the animation never runs.
#pragma once

#include "engine/core/Component.h"

namespace Gui {

class AppearanceAnimation : public engine::Component {
  public:
    virtual void Prepare() = 0;
    virtual void Trigger() = 0;
    virtual float AnimTimeLength() const = 0;
};

}  // namespace Gui
