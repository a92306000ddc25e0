// A scroll view: the primary pointer drags a content rectangle (through its
// anchored position) along the allowed axes; after release the content glides
// on with the release speed, slowing down by decelerationRate per second.
//
// Dragging starts with a press on the scroll view (or on anything inside it
// that has no pointer handler of its own: events bubble to it). The change
// list runs with the content's anchored position each frame the scroll view
// moves the content (drag or glide); code that moves the content itself does
// not trigger it. StopMovement ends the glide at once. The content is not
// clamped to the view: owners (a snapping list) decide where it rests.
// Glide time is real time, as the pointer is.
#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
    VANTLE_COMPONENT(ScrollRect)
  public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// Fraction of the speed left after one second of gliding (0: stops at once).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    /// Pixels per second the content moves at (drag speed while dragged, then the glide).
    Vec2 Velocity() const { return velocity_; }
    bool Dragging() const { return dragging_; }
    /// Ends the glide (and forgets the drag speed).
    void StopMovement() { velocity_ = {}; }
    /// Runs with the content's anchored position whenever the scroll view moved it.
    CallbackList<Vec2>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnFrame() override;
    void OnDeactivated() override;
    void RemapReferences(ReferenceRemapper& map) override;

  private:
    Vec2 Allowed(Vec2 delta) const;
    void MoveContent(Vec2 delta);

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pendingDrag_{};  // drag movement since the last frame step, for the speed
    CallbackList<Vec2> onValueChanged_;
};

}  // namespace engine
