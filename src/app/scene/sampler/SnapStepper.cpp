/*
 * Moves a snapping list's content to a neighbouring element over several frames. Step picks the
 * target and records the starting position, then OnFrame writes the eased position until time runs
 * out or a drag cancels it.
 */
#include "app/scene/sampler/SnapStepper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/ScrollRect.h"

namespace app::sampler {

std::int32_t SnapStepper::TargetIndex() const {
    if (gliding_) return target_;
    const Gui::ScrollSnap* list = snap.Get();
    return list ? list->SelectedIndex() : 0;
}

// Callers check snap first, as it is dereferenced here untested. With offset 0 and contentSize
// 340, index 2 rests at -680.
float SnapStepper::SnapPositionOf(std::int32_t index) const {
    const Gui::ScrollSnap& list = *snap;
    return list.anchorPositionOffset - list.contentSize * static_cast<float>(index);
}

float SnapStepper::ContentAxis() const {
    const engine::RectTransform* content = snap->contentsPanel.Get();
    if (!content) return 0;
    const engine::Vec2 p = content->AnchoredPosition();
    return snap->snapAxis == Gui::SnapDirection::horizontal ? p.x : p.y;
}

void SnapStepper::SetContentAxis(float value) {
    engine::RectTransform* content = snap->contentsPanel.Get();
    if (!content) return;
    engine::Vec2 p = content->AnchoredPosition();
    (snap->snapAxis == Gui::SnapDirection::horizontal ? p.x : p.y) = value;
    content->SetAnchoredPosition(p);
}

bool SnapStepper::Step(std::int32_t delta) {
    Gui::ScrollSnap* list = snap.Get();
    if (!list || !list->ScrollEnabled() || list->Elements().empty() || list->userInput)
        return false;
    const auto last = static_cast<std::int32_t>(list->Elements().size()) - 1;
    const std::int32_t target = std::clamp(TargetIndex() + delta, 0, last);
    // At either end the clamp returns the current target, so a running glide carries on
    // undisturbed.
    if (target == TargetIndex()) return false;
    target_ = target;
    // Starting from the content's present position keeps a step taken mid-glide from jumping.
    from_ = ContentAxis();
    elapsed_ = 0;
    gliding_ = true;
    return true;
}

void SnapStepper::OnFrame() {
    if (!gliding_) return;
    const engine::ScrollRect* view = snap ? snap->rectPanel.Get() : nullptr;
    if (!snap || (view && view->Dragging())) {
        gliding_ = false;  // the finger (or nothing) takes over
        return;
    }
    elapsed_ += GetEngine().Clock().unscaledDeltaTime;
    const float t = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f;
    // Fast first, then slowing: at t = 0.5 the content has covered 0.875 of the way.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // ease-out cubic
    const float to = SnapPositionOf(target_);
    // The last frame writes the target itself, leaving no rounding error. A duration of 0 lands
    // here on the first frame.
    SetContentAxis(t < 1 ? from_ + (to - from_) * eased : to);
    if (t >= 1) gliding_ = false;
}

}  // namespace app::sampler
