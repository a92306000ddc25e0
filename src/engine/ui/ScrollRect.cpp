/*
 * Turns pointer drags into content movement and a glide. Drag events move the content at once and
 * add up in pendingDrag_; OnFrame turns that sum into a velocity while dragging, and after release
 * moves the content by it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 ScrollRect::Allowed(Vec2 delta) const {
    return {horizontal_ ? delta.x : 0, vertical_ ? delta.y : 0};
}

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* content = content_.Get();
    // A zero move, such as a drag along a disabled axis, runs no callbacks.
    if (!content || delta == Vec2{}) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    onValueChanged_.Invoke(content->AnchoredPosition());
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
    pendingDrag_ = {};
}

void ScrollRect::OnPointerDrag(const PointerEventData& data) {
    if (!dragging_) return;
    // Screen pixels to the content's parent space (a scaled canvas moves less per pixel).
    Vec2 delta = data.delta;
    if (RectTransform* content = content_.Get())
        if (RectTransform* parent = content->ParentRectTransform()) {
            // The ratio of unscaled to drawn size converts the movement: a parent 1080 units wide
            // drawn 540 pixels wide turns 10 pixels into 20 units.
            const PixelRect world = parent->WorldRect();
            const PixelRect local = parent->Rect();
            if (world.width > 0 && world.height > 0)
                delta = {delta.x * local.width / world.width,
                         delta.y * local.height / world.height};
        }
    delta = Allowed(delta);
    pendingDrag_ += delta;
    MoveContent(delta);
}

void ScrollRect::OnPointerUp(const PointerEventData&) {
    dragging_ = false;
    if (!inertia_) velocity_ = {};
}

void ScrollRect::OnFrame() {
    const float dt = GetEngine().Clock().unscaledDeltaTime;
    if (dt <= 0) return;
    if (dragging_) {
        // The release speed: a smoothed drag speed, as a finger flicks.
        const Vec2 now = pendingDrag_ / dt;
        // Halving the old speed each frame means a pointer held still before release loses its
        // flick: 800 falls to 400, then 200.
        velocity_ = velocity_ * 0.5f + now * 0.5f;
        pendingDrag_ = {};
        return;
    }
    if (!inertia_ || velocity_ == Vec2{}) return;
    // The power of dt makes the slowdown independent of frame rate: at rate 0.25, two half-second
    // steps of 0.5 equal one full second.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    // Decay by a factor may never reach zero, so a small speed ends the glide.
    if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) {
        velocity_ = {};
        return;
    }
    MoveContent(Allowed(velocity_ * dt));
}

void ScrollRect::OnDeactivated() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::RemapReferences(ReferenceRemapper& map) {
    map.Remap(content_);
}

}  // namespace engine
