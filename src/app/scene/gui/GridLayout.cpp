/*
 * Arranges the shown children in rows of equal cells and sets its own height from the number of
 * rows. Each pass first collects the children, then derives one scale from the width, and finally
 * places each child from its index. It keeps no list between passes, so a child that is hidden or
 * removed leaves no gap.
 */
#include "app/scene/gui/GridLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace app::ui {

void GridLayout::Arrange() {
    auto* own = Object().GetComponent<engine::RectTransform>();
    // Fewer than one column would make the divisions below fail.
    if (!own || columns < 1) return;
    std::vector<engine::RectTransform*> shown;
    for (engine::GameObject* child : Object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            if (auto* rect = child->GetComponent<engine::RectTransform>()) shown.push_back(rect);
    const float columnsF = static_cast<float>(columns);
    const float room = own->Rect().width - 2 * sideMargin - (columnsF - 1) * spacing.x;
    // With the default settings and a width of 856, room is 856 - 48 - 72 = 736, so the scale is
    // 736 / 920 = 0.8 and a cell takes 184 units.
    const float scale =
        room > 0 && room < cellSize.x * columnsF ? room / (cellSize.x * columnsF) : 1;
    const engine::Vec2 cell{cellSize.x * scale, cellSize.y * scale};
    cellUsed_ = cell;
    const int count = static_cast<int>(shown.size());
    // Rounds up: 9 children in 4 columns give (9 + 3) / 4 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const float rowsHeight =
        rows > 0 ? static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * spacing.y : 0;
    own->SetSizeDelta({own->SizeDelta().x, rowsHeight + 2 * padding});
    const float width = columnsF * cell.x + (columnsF - 1) * spacing.x;
    for (int i = 0; i < count; ++i) {
        engine::RectTransform* rect = shown[static_cast<std::size_t>(i)];
        const int col = i % columns;
        const int row = i / columns;
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 0.5f});
        // Scaled rather than resized: the slot's art and texts keep their proportions.
        rect->SetSizeDelta(cellSize);
        rect->Object().SetLocalScale({scale, scale, 1});
        rect->SetAnchoredPosition(
            {-width / 2 + cell.x / 2 + static_cast<float>(col) * (cell.x + spacing.x),
             -padding - cell.y / 2 - static_cast<float>(row) * (cell.y + spacing.y)});
    }
}

}  // namespace app::ui
