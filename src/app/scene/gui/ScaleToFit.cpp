/*
 * Compares an object's design size with its parent's size less a reserved part, and applies the
 * tighter of the two ratios as its scale. The builders below create bodies and columns whose
 * reserved part follows from where they are placed.
 */
#include "app/scene/gui/ScaleToFit.h"

#include <algorithm>
#include <string>

#include "app/scene/gui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace app::ui {

float ScaleToFit::FittingScale() const {
    const auto* rect = Object().GetComponent<engine::RectTransform>();
    const engine::RectTransform* parent = rect ? rect->ParentRectTransform() : nullptr;
    if (!parent) return 1;
    // The size delta equals the full size only while both anchors coincide, as AddFittedBody sets
    // them up.
    const engine::Vec2 design = rect->SizeDelta();
    const engine::PixelRect room = parent->Rect();
    if (design.x <= 0 || design.y <= 0) return 1;
    const float width = std::max(0.0f, room.width - reserved.x);
    const float height = std::max(0.0f, room.height - reserved.y);
    // A 960 x 1500 design in 840 x 1720 of free room gives min(0.875, 1.147) = 0.875. If the
    // reserved part exceeds the parent, the result is 0, not a mirrored negative scale.
    return std::clamp(std::min(width / design.x, height / design.y), 0.0f, 1.0f);
}

void ScaleToFit::Apply() {
    const float s = FittingScale();
    const engine::Vec3 now = Object().LocalScale();
    if (now.x != s || now.y != s) Object().SetLocalScale({s, s, 1});
}

engine::GameObject& AddFittedBody(engine::GameObject& parent, std::string name, float top,
                                  engine::Vec2 size, engine::Vec2 margin) {
    engine::GameObject& body =
        Placed(parent, std::move(name), {0.5f, 1}, {0, -top}, size, {0.5f, 1});
    // The side margin counts twice because the body is centred; top 200 with margin {20, 0}
    // reserves {40, 200}.
    body.AddComponent<ScaleToFit>().reserved = {2 * margin.x, top + margin.y};
    return body;
}

engine::GameObject& AddFittedColumn(engine::GameObject& parent, float top, float bottom,
                                    float width) {
    constexpr float SIDE_MARGIN = 20;
    engine::GameObject& column =
        AddFittedBody(parent, "Column", top, {width, bottom - top}, {SIDE_MARGIN, 0});
    // Back up by `top`, so the column's content is placed from the parent's top edge.
    return Placed(column, "Layout", {0.5f, 1}, {0, top}, {width, bottom}, {0.5f, 1});
}

}  // namespace app::ui
