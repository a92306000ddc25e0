/*
 * Finds the clip rectangle for a graphic by walking up its ancestors and overlapping the masks
 * met.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Clamping keeps rectangles that do not meet from getting a negative size: spans 0 to 10 and
    // 20 to 30 give 10 - 20, so width 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

std::optional<PixelRect> RectMask::ClipFor(const GameObject& object) {
    std::optional<PixelRect> clip;
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components()) {
            const Component& component = *c;  // named, so typeid reads no call's result
            if (typeid(component) != typeid(RectMask) || !c->Enabled() || c->IsDestroyed())
                continue;
            const auto* rect = o->GetComponent<RectTransform>();
            if (!rect) continue;
            const RectTransform::Layout layout = rect->ComputeLayout();
            // Drops a clip gathered so far too, as world units cannot be compared with screen
            // pixels.
            if (layout.worldSpace) return std::nullopt;
            clip = clip ? Intersection(*clip, layout.rect) : layout.rect;
        }
    return clip;
}

}  // namespace engine
