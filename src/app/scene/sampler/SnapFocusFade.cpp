/*
 * Sets the alpha of a snapping list's elements every frame from where they currently sit, so the
 * fade follows drags and glides alike without keeping state of its own.
 */
#include "app/scene/sampler/SnapFocusFade.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"

namespace app::sampler {

void SnapFocusFade::OnFrame() {
    const Gui::ScrollSnap* list = snap.Get();
    // The spacing is measured between the first two elements and taken to hold for the whole list;
    // a shorter list keeps its alphas.
    if (!list || list->Elements().size() < 2 || !list->rectCenter) return;
    const auto& elements = list->Elements();
    const engine::RectTransform* first = elements[0].rectTransform.Get();
    const engine::RectTransform* second = elements[1].rectTransform.Get();
    if (!first || !second) return;
    const bool horizontal = list->snapAxis == Gui::SnapDirection::horizontal;
    const auto axis = [horizontal](engine::Vec2 v) { return horizontal ? v.x : v.y; };
    // Spacing and distances in screen pixels, so a scaled canvas changes nothing.
    const float spacing = std::abs(axis(second->WorldPivot()) - axis(first->WorldPivot()));
    // Elements at the same spot would make the division below fail.
    if (spacing <= 0) return;
    const float centre = axis(list->rectCenter->WorldPivot());
    for (const Gui::ScrollSnapElement& element : elements) {
        const engine::RectTransform* rect = element.rectTransform.Get();
        if (!rect) continue;
        auto* group = rect->Object().GetComponent<engine::CanvasGroup>();
        if (!group) continue;
        const float d = std::abs(axis(rect->WorldPivot()) - centre) / spacing;
        // With fadePerElement 0.4, one spacing away gives 0.6, two give 0.2, and three give -0.2,
        // clamped to 0.
        const float alpha = std::clamp(1 - fadePerElement * d, 0.0f, 1.0f);
        group->SetAlpha(alpha);
        group->SetBlocksPointer(alpha > 0);  // a vanished element takes no touches
    }
}

}  // namespace app::sampler
