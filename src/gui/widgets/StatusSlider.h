// StatusSlider: animates a horizontal bar from its last fill fraction to a
// new one over sliderUpdateTime seconds of game time (scaled: it stops while
// the game is paused).
//
// The full width is the bar's parent rectangle's width, measured once (before
// the first frame, or at the first reset). Before its first frame the bar is
// reset: full, or empty with resetToZero.
#pragma once

#include "core/BehaviourWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Gui {

class StatusSlider : public ZUM::Managers::BehaviourWrapper {
    VANTLE_COMPONENT(StatusSlider)
  public:
    /// The bar (its own rectangle when not set).
    engine::Ref<engine::RectTransform> rectTransform;
    /// Fill from the right.
    bool flipedAxis = false;
    /// Seconds of a change.
    float sliderUpdateTime = 1;
    /// A reset empties the bar instead of filling it.
    bool resetToZero = false;

    // --- state ---
    engine::RoutineHandle sliderCoroutine;
    float maxWidth = 0;
    float lastValue = 0;

    StatusSlider() = default;
    StatusSlider(const StatusSlider& other);

    /// Animates from the last fraction asked for to `value`.
    void SliderResize(float value);
    /// Stops a change and shows the bar full (empty with resetToZero) at once.
    void SliderReset();

    void OnBeforeFirstFrame() override;
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(rectTransform); }

  private:
    void SetSize(float fill);
    void MeasureWidth();
    engine::Routine Change(float from, float to);
};

}  // namespace Gui
