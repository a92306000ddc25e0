// SnapStepper: steps a snapping list (Gui::ScrollSnap) one element at a time,
// for prev / next buttons, since the list itself only settles after a drag.
//
// A step glides the list's content to the neighbour's snap position with an
// ease-out over `duration` seconds of real time; the list notices the new
// element as soon as it passes the half-way mark and tells its listener as it
// does after a swipe. A step asked for during a glide steps on from the
// element the glide is heading for (so quick taps on an arrow add up). A
// press on the list ends the glide, so the finger takes over where the
// content is.
//
// Order: put it on the list's object after the ScrollSnap, so its frame step
// runs after the list's and the list's own glide does not pull against it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "gui/widgets/ScrollSnap.h"

namespace app::sampler {

class SnapStepper : public engine::Component {
    VANTLE_COMPONENT(SnapStepper)
  public:
    engine::Ref<Gui::ScrollSnap> snap;
    /// Seconds of one step.
    float duration = 0.32f;

    /// Glides by `delta` elements (clamped to the list); false when there is nowhere to go.
    bool Step(std::int32_t delta);
    /// The element the list shows or is gliding to.
    std::int32_t TargetIndex() const;
    bool Gliding() const { return gliding_; }

    void OnFrame() override;
    void OnDeactivated() override { gliding_ = false; }
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(snap); }

  private:
    float SnapPositionOf(std::int32_t index) const;
    float ContentAxis() const;
    void SetContentAxis(float value);

    bool gliding_ = false;
    std::int32_t target_ = 0;
    float from_ = 0;
    float elapsed_ = 0;
};

}  // namespace app::sampler
