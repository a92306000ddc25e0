/*
 * Turns the room left below a column's top edge into one scale for the column's own object, and
 * builds such columns so that the same two distances place them and set what they are measured
 * against.
 */
#include "app/scene/gui/FitToHeight.h"

#include <algorithm>

#include "app/scene/gui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace app::ui {

float FitToHeight::FittingScale() const {
    const auto* rect = Object().GetComponent<engine::RectTransform>();
    const engine::RectTransform* parent = rect ? rect->ParentRectTransform() : nullptr;
    // Without a parent rectangle or a positive height there is nothing to divide by, so the column
    // keeps full size.
    if (!parent || contentHeight <= 0) return 1;
    const float available = parent->Rect().height - topOffset;
    // With a parent 1500 tall, topOffset 200 and contentHeight 1625, the scale is 1300 / 1625 =
    // 0.8.
    return available > 0 ? std::min(1.0f, available / contentHeight) : 1.0f;
}

void FitToHeight::Fit() {
    const float scale = FittingScale();
    const engine::Vec3 now = Object().LocalScale();
    if (now.x != scale || now.y != scale) Object().SetLocalScale({scale, scale, now.z});
}

engine::GameObject& AddFittedColumn(engine::GameObject& parent, float top, float bottom) {
    constexpr float WIDTH = 1080;
    engine::GameObject& column =
        Placed(parent, "Column", {0.5f, 1}, {0, -top}, {WIDTH, bottom - top}, {0.5f, 1});
    auto& fit = column.AddComponent<FitToHeight>();
    fit.topOffset = top;
    fit.contentHeight = bottom - top;
    // Back up by `top`, so the column's content is placed from the parent's top edge.
    return Placed(column, "Layout", {0.5f, 1}, {0, top}, {WIDTH, bottom}, {0.5f, 1});
}

}  // namespace app::ui
