// A simple appearance animation for scene-built GUI: fades a target's alpha
// group and scales it, over `length` seconds of real time, with a smooth step.
// Entering goes from (alpha 0, fromScale) to (1, 1); leaving goes back.
//
// Prepare() poses the target at the start at once; Trigger() runs the tween as
// a routine on this component (so it needs the element's object active, which
// it is whenever the element triggers it). It stands in for the framework's
// keyframe animations in the sampler and the built scenes.
#pragma once

#include "engine/core/GameObject.h"
#include "gui/AppearanceAnimation.h"

namespace app::ui {

class FadeScaleAppearance : public Gui::AppearanceAnimation {
    VANTLE_COMPONENT(FadeScaleAppearance)
  public:
    /// The object that fades and scales (it gets an alpha group when it has none).
    engine::Ref<engine::GameObject> target;
    bool entering = true;
    float length = 0.25f;
    float fromScale = 0.9f;

    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(target); }
    void Prepare() override;
    void Trigger() override;
    float AnimTimeLength() const override { return length; }

  private:
    void Apply(float t);
    engine::Routine Tween();
    engine::RoutineHandle running_;
};

}  // namespace app::ui
