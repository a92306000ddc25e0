// ScrollSnapElement: one element of a snapping list (or one child of an
// element, whose size follows the selection), with the smallest scale it may
// shrink to and its base scale step.
#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Gui {

struct ScrollSnapElement {
    engine::Ref<engine::RectTransform> rectTransform;
    /// An element's children (empty for a child).
    std::vector<ScrollSnapElement> children;
    /// Base scale step per frame: (1 − minScale) / 20 on each axis.
    engine::Vec3 scaleDeltaStep{};
    float minScale = 0;

    ScrollSnapElement() = default;
    ScrollSnapElement(engine::RectTransform* rect, float min)
        : rectTransform(rect), scaleDeltaStep(GetScaleDeltaStep(min)), minScale(min) {}

    static engine::Vec3 GetScaleDeltaStep(float minScale) {
        const float step = (1 - minScale) / 20;
        return {step, step, step};
    }
};

}  // namespace Gui
