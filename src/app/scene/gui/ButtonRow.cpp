/*
 * Measures the active children in one pass, then places them left to right in a second.
 */
#include "app/scene/gui/ButtonRow.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace app::ui {

void ButtonRow::Arrange() {
    std::vector<engine::RectTransform*> shown;
    for (engine::GameObject* child : Object().Children())
        if (child->ActiveSelf())
            if (auto* rect = child->GetComponent<engine::RectTransform>()) shown.push_back(rect);
    float total = 0;
    for (auto* rect : shown) total += rect->SizeDelta().x;
    // With an empty row the unsigned size() - 1 would wrap around.
    if (!shown.empty()) total += spacing * static_cast<float>(shown.size() - 1);
    // Widths 100 and 200 with spacing 40 total 340, giving centres -120 and 70.
    float x = -total / 2;
    for (auto* rect : shown) {
        const float w = rect->SizeDelta().x;
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({x + w / 2, rect->AnchoredPosition().y});
        x += w + spacing;
    }
}

}  // namespace app::ui
