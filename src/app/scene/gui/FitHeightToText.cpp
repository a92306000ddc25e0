#include "app/scene/gui/FitHeightToText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace app::ui {

void FitHeightToText::Fit() {
    auto* rect = Object().GetComponent<engine::RectTransform>();
    const auto* text = Object().GetComponent<engine::UiText>();
    if (!rect || !text) return;
    // Only the height: the anchors decide the width the text wraps at.
    const float anchorHeight = rect->Rect().height - rect->SizeDelta().y;
    const float wanted = text->PreferredSize().y + padding;
    const engine::Vec2 delta = rect->SizeDelta();
    if (delta.y != wanted - anchorHeight) rect->SetSizeDelta({delta.x, wanted - anchorHeight});
}

}  // namespace app::ui
