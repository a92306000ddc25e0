// A horizontal slider: a value between a minimum and a maximum, dragged with
// the primary pointer along its RectTransform; a change list runs on every
// change of value (by drag or by SetValue).
#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Slider : public Component, public PointerHandler {
    VANTLE_COMPONENT(Slider)
  public:
    float Value() const { return value_; }
    /// Clamped to [min, max]; runs the change list when the value changes.
    void SetValue(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    CallbackList<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData&) override;
    /// Drags while the pointer is held (the event system calls it each frame of a drag).
    void OnPointerDrag(const PointerEventData&);

  private:
    float value_ = 0, min_ = 0, max_ = 1;
    bool interactable_ = true;
    CallbackList<float> onValueChanged_;
};

}  // namespace engine
