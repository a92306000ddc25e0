#include "app/scene/gui/ScrollIndicator.h"

#include <algorithm>

#include "app/scene/gui/ScrollBounds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiGraphic.h"

namespace app::ui {

void ScrollIndicator::Follow() {
    engine::GameObject* track = Object().Parent();
    auto* bounds = track ? track->GetComponentInParent<ScrollBounds>() : nullptr;
    auto* scroll = bounds ? bounds->Object().GetComponent<engine::ScrollRect>() : nullptr;
    auto* thumb = Object().GetComponent<engine::RectTransform>();
    const engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!thumb || !content) return;
    const float range = bounds->Range();
    for (engine::GameObject* o : {track, &Object()})
        for (auto* graphic : o->GetComponents<engine::UiGraphic>()) graphic->SetEnabled(range > 0);
    if (range <= 0) return;
    // The thumb's share of the track is the view's share of the content; it runs from the
    // track's top (content at the top) to its bottom (content scrolled to its end).
    const float contentHeight = content->Rect().height;
    const float share = std::clamp((contentHeight - range) / contentHeight, minimumShare, 1.0f);
    const float scrolled = std::clamp(content->AnchoredPosition().y / range, 0.0f, 1.0f);
    thumb->SetAnchorMin({0, (1 - share) * (1 - scrolled)});
    thumb->SetAnchorMax({1, (1 - share) * (1 - scrolled) + share});
    thumb->SetSizeDelta({0, 0});
    thumb->SetAnchoredPosition({0, 0});
}

}  // namespace app::ui
