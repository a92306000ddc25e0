/*
 * Holds a number in a range and shows it through the anchors of a fill and a handle. Pointer
 * positions become a fraction, then a value, and pass through Set like the other value changes;
 * Set limits the value, updates the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Slider::Reacts() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(Object());
}

void Slider::Set(float value, bool notify) {
    // Rejects NaN, which clamp would let through, along with infinities.
    if (!std::isfinite(value)) return;
    value = std::clamp(value, min_, max_);
    if (wholeNumbers_) value = std::round(value);
    if (value == value_) {
        // Refreshes even when the value is unchanged, since a new range can alter its fraction.
        UpdateVisuals();
        return;
    }
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    if (max < min) std::swap(min, max);
    min_ = min;
    max_ = max;
    // Fits the old value to the new range: 8 becomes 5 when the range shrinks to 0 to 5, and
    // listeners are told.
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range yields 0 rather than a division by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float f = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        // The fill stretches from the left edge to the fraction, while the handle has both x
        // anchors on it. Their y anchors are kept.
        fill->SetAnchorMax({f, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handle_.Get()) {
        handle->SetAnchorMin({f, handle->AnchorMin().y});
        handle->SetAnchorMax({f, handle->AnchorMax().y});
    }
}

void Slider::FollowPointer(Vec2 screen) {
    const RectTransform* rt = Object().GetComponent<RectTransform>();
    if (!rt) return;
    const PixelRect r = rt->WorldRect();
    if (r.width <= 0) return;
    // A rectangle starting at 100 and 200 wide turns x 150 into 0.25. A drag beyond an end is
    // clamped to that end.
    SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (Reacts()) FollowPointer(e.position);
}

void Slider::OnPointerDrag(const PointerEventData& e) {
    if (Reacts()) FollowPointer(e.position);
}

void Slider::RemapReferences(ReferenceRemapper& map) {
    map.Remap(fill_);
    map.Remap(handle_);
}

}  // namespace engine
