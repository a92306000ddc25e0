/*
 * Moves a button's content between state offsets by adding only the change from the offset it
 * already carries.
 */
#include "gui/buttons/ZumButtonContentOffset.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Gui {

void ZumButtonContentOffset::ApplyOffset(engine::Vec2 offset) {
    engine::GameObject* c = content.Get();
    if (!c) return;
    auto* rect = c->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Going from (0, -4) to (0, 0) adds (0, 4).
    rect->SetAnchoredPosition(rect->AnchoredPosition() + (offset - appliedOffset));
    appliedOffset = offset;
}

}  // namespace Gui
