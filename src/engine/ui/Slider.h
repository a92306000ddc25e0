// A horizontal slider: a value between a minimum and a maximum, dragged with
// the primary pointer along its RectTransform (a press jumps to the pointer,
// a drag follows it); a change list runs on every change of value (by drag or
// by SetValue). It reacts only while it is active and enabled, interactable,
// and every enclosing alpha group is interactable.
//
// Look: an optional fill rectangle is stretched from the left to the value
// (its anchorMax.x) and an optional handle rectangle is pinned at the value
// (its anchors' x), so the usual set-up is: the slider's object with a track
// image, a fill image and a handle image below it.
#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class Slider : public Component, public PointerHandler {
    VANTLE_COMPONENT(Slider)
  public:
    float Value() const { return value_; }
    /// Clamped to [min, max] (and rounded with whole numbers); runs the change list when the
    /// value changes.
    void SetValue(float value);
    /// The value without running the change list (for code that mirrors a setting).
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// A reversed range is put in order; the value is clamped into it.
    void SetRange(float min, float max);
    /// The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    /// Whether pointer events have an effect now (see the header).
    bool Reacts() const;
    CallbackList<float>& OnValueChanged() { return onValueChanged_; }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEventData&) override;
    /// Drags while the pointer is held (the event system calls it each frame of a drag).
    void OnPointerDrag(const PointerEventData&) override;
    void OnActivated() override { UpdateVisuals(); }
    void RemapReferences(ReferenceRemapper& map) override;

  private:
    void Set(float value, bool notify);
    void FollowPointer(Vec2 screen);
    void UpdateVisuals();

    float value_ = 0, min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    CallbackList<float> onValueChanged_;
};

}  // namespace engine
