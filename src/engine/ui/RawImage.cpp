/*
 * Draws a render target or an image as one tinted quad over the object's rectangle, read afresh at
 * each draw.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::DrawUi(DrawContext& context) {
    if (color_.a <= 0) return;
    const RectTransform* rt = Object().GetComponent<RectTransform>();
    if (!rt) return;
    const PixelRect r = rt->WorldRect();
    // Counterclockwise from the lower left, as y points up.
    const Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    if (target_) {
        if (!target_->Released()) context.DrawQuad(*target_, corners, uv_, color_);
    } else if (image_) {
        context.DrawQuad(image_.get(), corners, uv_, color_);
    }
}

}  // namespace engine
