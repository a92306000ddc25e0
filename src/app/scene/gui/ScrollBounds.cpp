/*
 * Measures how much taller the content is than its view, and holds the content's vertical position
 * between 0 and that distance.
 */
#include "app/scene/gui/ScrollBounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace app::ui {

float ScrollBounds::Range() const {
    const auto* scroll = Object().GetComponent<engine::ScrollRect>();
    const auto* view = Object().GetComponent<engine::RectTransform>();
    const engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!view || !content) return 0;
    // Content 2600 tall in a view of 1500 can move up 1100; the lower limit of 0 also keeps
    // Clamp's bounds in order.
    return std::max(0.0f, content->Rect().height - view->Rect().height);
}

void ScrollBounds::OnActivated() {
    if (auto* scroll = Object().GetComponent<engine::ScrollRect>()) {
        // Ends any leftover glide, which could otherwise carry the content away from the top
        // again.
        scroll->StopMovement();
        if (engine::RectTransform* content = scroll->Content())
            content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    }
}

void ScrollBounds::Clamp() {
    auto* scroll = Object().GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    const float y = content->AnchoredPosition().y;
    const float clamped = std::clamp(y, 0.0f, Range());
    // Movement is stopped only after a correction, so a glide within the range runs on.
    if (clamped != y) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, clamped});
        scroll->StopMovement();
    }
}

}  // namespace app::ui
